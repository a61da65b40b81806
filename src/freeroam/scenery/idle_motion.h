// Keeps scenery moving: pickups and sails that turn, and water that drifts. One of these serves any number.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kb {

class IdleMotion : public Component {
 public:
  struct Spin {
    Ref<Object> object;  ///< May be destroyed at any time. It should carry no collider.
    Vec3 axis;           ///< In its parent's space.
    float speed;         ///< Degrees a second.
  };
  struct Flow {
    std::shared_ptr<Material> material;
    Vec2 speed;  ///< Tiles a second.
  };

  std::vector<Spin> spins;
  std::vector<Flow> flows;

  void OnFrame() override;
};

}  // namespace kb
