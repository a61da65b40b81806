// The bay to park in, and the way to it.
#pragma once

#include <memory>

#include "core/singleton.h"
#include "engine/render/mesh_renderer.h"
#include "parking/level/route.h"

namespace kb::Parking {

class Hurdle;

/// It sits on the bay's trigger. Any touch by the car wins.
class Finish : public Singleton<Finish> {
 public:
  Ref<MeshRenderer> mesh, mesharrrow;
  std::shared_ptr<Material> green;
  bool is_finish = false;

  void OnTriggerEnter(Collider& other) override;
};

/// The running level's route, for whatever wants to follow it.
class LevelRoute : public Component {
 public:
  Route route;
  std::vector<Ref<Hurdle>> hurdles;
};

}  // namespace kb::Parking
