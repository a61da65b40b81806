// What parking adds to the one vehicle simulation: the crash rule and the parts that a level reaches for.
#pragma once

#include "engine/scene/object.h"
#include "vehicle/settings.h"

namespace kb {
class Vexa_CarControllerV30;
}

namespace kb::Parking {

// Tags.
inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kWallTag[] = "Wall";
inline constexpr char kOtherCarTag[] = "Car_Enemy";

/// The settings of the parking controls, which the other places do not share.
struct Vexa_Settings {
  static Vexa_Settings30& instance();
};

/// It sits on the car's root, beside the simulation.
class Vexa_CarControllerV3 : public Component {
 public:
  static inline Ref<Vexa_CarControllerV3> Instance;  ///< The one created last.

  Ref<Vexa_CarControllerV30> simulation;
  Ref<Object> car_models;  ///< The body that the level places and freezes.
  Ref<Object> brake_light, head_lights, revers_light, revers_camera;
  Ref<Object> sounds;          ///< Hidden while the level is paused or over.
  Ref<Object> target;          ///< What the orbit camera circles.
  bool check_revival = false;  ///< The present contact has been paid for.
  int crashes = 0;             ///< Since the level began, forgiven ones too.

  void OnCreate() override { Instance = this; }
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
};

}  // namespace kb::Parking
