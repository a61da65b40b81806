// Brings a traffic car's model onto the road unnoticed: in new paint, and growing from a speck in the fog,
// since chance can place a car well short of the usual distance.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace kb::race {

class TrafficEntrance : public Component {
 public:
  Ref<MeshRenderer> paint;
  std::vector<Color> paints;  ///< Empty for a car that keeps its livery.

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Grow(Seconds elapsed);

  Vec3 fullScale{1};
  Seconds age = 0;
};

}  // namespace kb::race
