/*
 * Defines the trailer as a template and sets up the bay that knows it by its path. WireTrailer
 * assembles one trailer from a body, two sprung wheels, a ball joint at the coupling and a stand,
 * and hands the parts to its TrailerHitch. The button for unhitching starts hidden and is bound to
 * the bay, whose Unhitch it calls.
 */
#include "content/track/trailer.h"

#include "art/car/wheels.h"
#include "art/shapes.h"
#include "art/track/track_plan.h"
#include "content/common/interface_sounds.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "engine/scene/world.h"
#include "engine/ui/kit.h"
#include "vehicle/trailer/trailer_bay.h"

namespace kb::track {
namespace {

// The origin is on the ground under the axle.
constexpr Vec3 kCoupling{0, 0.45f, 2.9f};
constexpr Vec3 kBedSize{1.6f, 0.55f, 2.8f}, kBedCentre{0, 0.72f, 0};
constexpr float kHalfTrack = 0.96f, kTravel = 0.16f;  // m

void ShowBody(Object& trailer) {
  constexpr Color kPaint = Color::Hex(0xF0642F), kFrame = Color::Hex(0x33475A), kCover = Color::Hex(0xF6F3EA);
  MeshData mesh;
  const auto box = [&mesh](Vec3 centre, Vec3 size, Color color, Degrees yaw = 0) {
    // The bevel follows the thinnest side, so it cannot swallow a flat part: 0.08 m gives 0.016 m.
    mesh.Append(shape::BevelledBox(size, std::min({size.x, size.y, size.z}) / 5),
                shape::Place(centre, {0, yaw, 0}), color);
  };
  box(kBedCentre, kBedSize, kPaint);
  box(kBedCentre + kUp * 0.33f, {1.66f, 0.2f, 2.86f}, kCover);
  box(kCoupling, {0.14f, 0.14f, 0.34f}, kFrame);
  box({0, 0.5f, -1.42f}, {1.9f, 0.16f, 0.08f}, kFrame);
  for (const float side : {-1.f, 1.f}) {
    // The two bars lean inwards by 19 degrees and meet near the coupling, running from about 0.57
    // m off the middle to 0.03 m.
    box({side * 0.3f, 0.45f, 2.05f}, {0.08f, 0.1f, 1.65f}, kFrame, side * -19);
    box({side * kHalfTrack, 0.84f, 0}, {0.36f, 0.08f, 0.9f}, kFrame);
    box({side * 0.75f, 0.5f, -1.46f}, {0.28f, 0.11f, 0.05f}, Color::Hex(0xFF2A1E));
  }
  Model body;
  body.Add("Body", std::move(mesh), Glossy(kWhite, 0.5f));
  body.ShowOn(trailer);
}

WheelCollider& FitWheel(Object& trailer, float side) {
  // Mounted half the travel, 0.08 m, above the tyre's radius, so the tyre just reaches the ground
  // with the suspension half extended.
  Object& top = trailer.AddChild("Wheel").SetLocalPosition({side * kHalfTrack, kTyreRadius + kTravel / 2, 0});
  // The right wheel is turned round so that both show the same face outwards.
  Object& model = top.AddChild("Hub").AddChild("Model").SetLocalEuler({0, side < 0 ? 0 : 180, 0});
  LoadWheelModel("010", "050")->ShowOn(model);
  model.Find("Caliper")->SetActive(false);
  auto& wheel = top.Add<WheelCollider>();
  wheel.radius = kTyreRadius;
  wheel.mass = 40;
  wheel.suspension = {kTravel, 18'000, 2'000, 0.5f};
  return wheel;
}

void WireTrailer(Object& trailer) {
  // Set back by the coupling's 2.9 m, so that the coupling and not the axle stands at the bay's
  // point.
  trailer.SetPosition({kTrailerBay.x, 0.02f, kTrailerBay.y - kCoupling.z});
  trailer.tag = "Player";  // The camera does not take it for a wall.
  auto& body = trailer.Add<RigidBody>();
  body.mass = 400;
  body.angularDrag = 1;
  trailer.Add<BoxCollider>(kBedSize, kBedCentre);
  trailer.Add<BallJoint>().anchor = kCoupling;
  ShowBody(trailer);

  auto& hitch = trailer.Add<TrailerHitch>();
  hitch.COM = trailer.AddChild("COM").SetLocalPosition({0, 0.3f, 0.2f});
  body.centerOfMass = hitch.COM->LocalPosition();
  hitch.wheels = {FitWheel(trailer, -1), FitWheel(trailer, 1)};
  hitch.clunk = World::Current().resources.Load<AudioClip>("Audios/Wrench");
  constexpr Vec3 kStand{0.1f, 0.5f, 0.1f};
  // Raised by half its height, so its foot is level with the trailer's origin on the ground.
  hitch.stand = trailer.AddChild("Stand").SetLocalPosition({0, kStand.y / 2, 2.2f});
  hitch.stand->Add<BoxCollider>(kStand);
  Model leg;
  leg.Add("Leg", shape::Box(kStand), Matt(Color::Hex(0xAEB6C0)));
  leg.ShowOn(*hitch.stand);
}

}  // namespace

void BuildTrailer() {
  auto& bay = NewObject("Trailer Bay").Add<TrailerBay>();
  bay.trailerPath = "Misc/Trailer";
  World::Current().resources.DefineTemplate(bay.trailerPath, WireTrailer);
  auto unhitch = kit::Button("Unhitch").At(anchor::kTopRight, {0, -104}).Hidden().Bind(bay.unhitchButton);
  kit::Screen("Towing",
              {Clicking(unhitch, "TrailerBay.Unhitch", Calling(Ref<TrailerBay>(bay), &TrailerBay::Unhitch))},
              -1)
      .Build();
}

}  // namespace kb::track
