// The components that ride on the parking car and answer what it drives into.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/object.h"

namespace kb {
class Animator;
class AudioSource;
class Material;
class MeshRenderer;
}  // namespace kb

namespace kb::Parking {

class ob;

// Tags.
inline constexpr char kCheckpointTag[] = "checkpoint";
inline constexpr char kMineTag[] = "bomb";
inline constexpr char kLooseTag[] = "prop";
inline constexpr char kTorqueZoneTag[] = "ptha";

/// Remembers the last checkpoint, and puts the car back there.
class Checkpoints : public Component {
 public:
  struct Place {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
  };

  static inline Ref<Checkpoints> chk;
  /// Where the car starts after a revival. It outlives the scene, as the component does not.
  static inline std::optional<Place> isrewarded_revival;

  std::optional<Place> laspos;

  /// Back to the checkpoint, unless a lift is moving.
  void Reward();
  /// The level again, from the checkpoint if one was passed.
  void Reward_ad();

  void OnFirstFrame() override { chk = this; }
  void OnTriggerEnter(Collider& other) override;
};

/// Counts completions, and blinks the marker.
class col : public Component {
 public:
  static inline Ref<col> cl;

  std::shared_ptr<Material> redmat, objmat1;
  Ref<MeshRenderer> hpark;                                ///< The marker.
  Ref<Animator> lifter_check, lifter_check_2, lifter_18;  ///< The lifts of levels 13, 15 and 18 of mode 1.
  Ref<AudioSource> alert_buzzer;
  Ref<ob> orbit_camera;

  void stop();
  void of_ho();
  /// The car is parked. Every fifth time, a pop-up comes before the completion.
  void rot_to_comp();
  /// Starts the blink.
  void Red();

  void OnCreate() override;

 private:
  void orignal_mat();
  void Blink(const std::shared_ptr<Material>& material, std::string next, Seconds stopAfter);
};

/// The first mine that the car runs over ends the level.
class blast : public Component {
 public:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void stop();

  bool oneblast = false;
  Ref<Object> temp;  ///< The explosion.
};

/// Sets loose props free when the car hits them.
class propcollision : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

/// Gives the car more torque on ramps.
class Tyre : public Component {
 public:
  static constexpr float kUsualTorque = 150, kRampTorque = 600;  ///< N m

  void OnTriggerStay(Collider& other) override { SetTorque(other, kRampTorque); }
  void OnTriggerExit(Collider& other) override { SetTorque(other, kUsualTorque); }

 private:
  void SetTorque(const Collider& zone, float torque);
};

}  // namespace kb::Parking
