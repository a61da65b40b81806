// The test track's trailer, suspension arms and layered engine sound.
#include "art/track/track_plan.h"
#include "proving_ground.h"
#include "vehicle/trailer/trailer_hitch.h"

namespace kb {
namespace {

using Trailer = ProvingGround;
using DemoCar = ProvingGround;

TEST_F(Trailer, HitchesFollowsAtSpeedReversesAndIsLetGo) {
  world.LoadScene("TestTrack");
  Run(3);
  TrailerHitch& hitch = *world.FindComponent<TrailerHitch>();
  const BallJoint& joint = *hitch.Owner().Get<BallJoint>();
  const RigidBody& trailer = *hitch.Owner().Get<RigidBody>();
  // Six units ahead of the trailer's bay along z and facing away from it, so that reversing brings
  // the car to the hitch.
  Body().Teleport({track::kTrailerBay.x, 0.1f, track::kTrailerBay.y + 6}, FromEuler({0, 0, 0}));
  Hold("Down");
  ASSERT_TRUE(Until([&] { return hitch.Tower(); }, 8));
  LetGo("Down");
  Run(1);
  Car().Owner().SetPosition({0, 0.1f, 100}).SetEuler({0, 0, 0});  // Straight down the runway.
  Run(1);

  float widestGap = 0, leastUpright = 1;
  // Holds a key until the condition is met and measures the trailer in every frame on the way, so
  // the worst gap and the worst lean cover all the driving and not only its end.
  const auto tow = [&](const char* key, const std::function<bool()>& done) {
    Hold(key);
    EXPECT_TRUE(Until([&] {
      // Both anchors of the ball joint are taken to world space, where they would coincide in a
      // perfect joint. Their distance is how far the joint gives.
      widestGap =
          std::max(widestGap, glm::distance(trailer.Position() + trailer.Rotation() * joint.anchor,
                                            Body().Position() + Body().Rotation() * joint.connectedAnchor));
      leastUpright = std::min(leastUpright, hitch.Owner().Up().y);
      return done();
    })) << key;
    LetGo(key);
  };
  tow("Up", [] { return Car().speed > 140; });
  // A dot product of 0.99 allows about 8 degrees between trailer and car.
  EXPECT_GT(glm::dot(hitch.Owner().Forward(), Car().Owner().Forward()), 0.99f);
  tow("Down", [] { return Car().ForwardVelocity() < -5; });
  EXPECT_LT(hitch.wheels[0]->motorTorque, 0);
  Hold("Left");
  // The end is worked out once, when the lambda is made, so the car reverses in a turn for four
  // seconds.
  tow("Down", [end = Time().now + 4] { return Time().now > end; });
  EXPECT_TRUE(hitch.Tower());
  EXPECT_LT(widestGap, 0.15f);
  // An upward part of 0.8 is a lean of about 37 degrees.
  EXPECT_GT(leastUpright, 0.8f);

  hitch.Unhitch();
  // The car is still near the trailer, which must not hitch itself again in this time.
  Run(3);
  EXPECT_FALSE(hitch.Tower());
}

TEST_F(DemoCar, TheLayeredEngineTakesOverFromTheCarsOwnAndTheArmsFollowTheWheels) {
  world.LoadScene("TestTrack");
  Run(1);
  const Ref<Object> muscle = Instantiate("DemoCars/Muscle", {.position = {0, 0.1f, 100}});
  const Ref<Object> pickUp = Instantiate("DemoCars/Pick-up", {.position = {5, 0.1f, 100}});
  auto& car = *muscle->Get<Vexa_CarControllerV30>();
  const auto layer = [&](const std::string& name) -> AudioSource& {
    return *muscle->Find("Engine Layers/All Audio Sources/" + name + " Layer")->Get<AudioSource>();
  };
  Run(3);
  EXPECT_GT(layer("Idle").volume, 0.7f);
  car.gasInput = 1;
  ASSERT_TRUE(Until([&] { return car.engineRPM > 5000 && car.speed > 20; }));
  EXPECT_GT(layer("On Load").volume, 0.7f);
  EXPECT_FALSE(layer("Idle").IsPlaying() || car.engineSoundOn->IsPlaying());
  ASSERT_TRUE(Until([&] { return car.changingGear; }));
  // Lands inside the gear change, where the off-load layer has to be the louder one although the
  // gas is still held.
  Run(0.14f);
  EXPECT_GT(layer("Off Load").volume, layer("On Load").volume);

  // The tip of an arm stays at its hub, at any ride height.
  auto& lifted = *pickUp->Get<Vexa_CarControllerV30>();
  // Two ride heights are tried, since an arm that pointed at a fixed place could pass at one of
  // them by chance.
  for (const float travel : {0.12f, 0.4f}) {
    for (const auto& wheel : lifted.allWheelColliders) wheel->wheelCollider().suspension.distance = travel;
    Run(2);
    const Object& arm = *pickUp->Find("Suspension Arm");
    const Vec3 toHub = lifted.FrontLeftWheelTransform->Position() - arm.Position();
    EXPECT_GT(glm::dot(arm.Forward(), glm::normalize(toHub)), 0.99f) << travel;
  }
}

}  // namespace
}  // namespace kb
