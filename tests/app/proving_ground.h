// The whole game with one of the twelve cars on an endless pad, driven by the keys of the on-screen controls.
#pragma once

#include <gtest/gtest.h>

#include "app/game.h"
#include "content/hud/driving_controls.h"
#include "content/vehicle/vehicle_resources.h"
#include "core/record/data_manager.h"
#include "core/the_manager.h"
#include "engine/input/input.h"
#include "engine/ui/kit.h"
#include "support/frames.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {

inline int WheelsDown() {
  return static_cast<int>(
      std::ranges::count_if(TheManager::vexa_controller->allWheelColliders,
                            [](const auto& wheel) { return wheel->wheelCollider().IsGrounded(); }));
}

/// Makes the player's car and tells it when it flies, as a driving scene's rules do.
class Marshal : public Component {
 public:
  void OnCreate() override { TheManager::CreateCarForGamePlay(Owner()); }
  void OnFrame() override {
    if (const int down = WheelsDown(); down == 0 || down == 4) TheManager::carCollision->grounded = down == 4;
  }
};

/// Which control the steering keys land on.
enum class Steering { kArrows, kWheel, kTilt };

class ProvingGround : public testing::Test {
 protected:
  ProvingGround() {
    world.AddScene({.name = "Pad", .build = [this] { BuildPad(); }, .prepare = {}});
    game.Launch();
    EXPECT_TRUE(Until([this] { return world.SceneName() == "Menu"; }));
  }

  ~ProvingGround() override { TheManager::driftMode = TheManager::burnedTires = TheManager::menu = false; }

  /// Leaves that car at the origin, facing +z, a moment after it was made.
  void Open(int carIndex, Degrees groundPitch = 0) {
    Data_Manager::Instance->data.id_car = carIndex;
    pitch = groundPitch;
    input.ReleaseAll();
    Run(0.3f);  // The arrows' levels are shared, and must fall first.
    TheManager::driftMode = false;
    world.LoadScene("Pad");
    world.Frame();
  }

  /// The same, settled and with the engine running.
  void Start(int carIndex) {
    Open(carIndex);
    Run(1.5f);
  }

  static Vexa_CarControllerV30& Car() { return *TheManager::vexa_controller; }
  static RigidBody& Body() { return *Car().rigid; }
  static float Uprightness() { return Car().Owner().Up().y; }
  /// Between the car's nose and its path, positive when the nose points to the right of it.
  static Degrees SlideAngle() {
    const Vec3 local = glm::inverse(Body().Rotation()) * Body().velocity;
    return glm::degrees(std::atan2(-local.x, local.z));
  }

  static Object& Block(Vec3 centre, Vec3 size, Degrees blockPitch = 0, Ground ground = Ground::kAsphalt) {
    Object& block = NewObject("Block").SetPosition(centre).SetEuler({blockPitch, 0, 0});
    block.Add<BoxCollider>(size, Vec3(0, -size.y / 2, 0)).material = GroundMaterial(ground);
    return block;
  }

  void Hold(std::string_view key, bool held = true) { held ? input.KeyDown(key) : input.KeyUp(key); }
  void LetGo(std::string_view key) { input.KeyUp(key); }
  void Run(Seconds seconds) { RunFor(world, seconds); }

  bool Until(const std::function<bool()>& done, Seconds limit = 30) {
    for (int frame = 0; frame < limit * kFramesPerSecond && !done(); ++frame) world.Frame();
    return done();
  }

  /// Leaves the throttle open.
  bool AccelerateTo(float kmh) {
    Hold("Up");
    return Until([&] { return Car().speed >= kmh; });
  }

  Steering steering = Steering::kArrows;  ///< For the next `Open`.
  Game game{{.audio = false}};
  World& world = game.GetWorld();
  Input& input = Service<Input>();

 private:
  void BuildPad() {
    Block(Vec3(0), {8000, 2, 8000}, pitch);
    NewObject("Start").SetPosition({0, 0.1f, 0}).SetEuler({pitch, 0, 0}).Add<Marshal>();
    hud::DrivingControls controls;
    const kit::Node<Widget> steer = steering == Steering::kWheel  ? controls.Wheel()
                                    : steering == Steering::kTilt ? controls.Tilt()
                                                                  : controls.Arrows();
    kit::Screen("Hud", {steer, controls.Pedals()}).Build();
  }

  Degrees pitch = 0;
};

}  // namespace kb
