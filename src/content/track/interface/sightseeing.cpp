// Looking round the track while the car waits: two cameras for the mouse, and the screen over them.
#include "content/common/interface_sounds.h"
#include "content/track/interface/parts.h"
#include "core/scripts/mouse_cameras.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"

namespace kb::track {
namespace {

/// Keeps a roaming eye above the ground, and gives the cursor back when it goes.
class RoamingEye : public Component {
 public:
  void OnAfterFrame() override {
    constexpr float kLowest = 0.6f;  // m
    const Vec3 place = Owner().Position();
    // Only the height is corrected, so an eye pushed into the ground still glides along it.
    if (place.y < kLowest) Owner().SetPosition({place.x, kLowest, place.z});
  }
  void OnDestroy() override { Service<Device>().cursorVisible = true; }
};

Object& NewEye(Vec3 position) {
  Object& eye = NewObject("Roaming Camera").SetPosition(position);
  eye.Add<Camera>();
  eye.Add<RoamingEye>();
  return eye;
}

Object& CirclingEye(Object& car) {
  constexpr float kDistance = 6.5f;  // m
  // Steps back from the car along the view, so the car starts in the middle. 180 degrees would
  // look at it from straight ahead; 140 puts the eye 40 degrees to one side of its nose.
  const Quat view = FromEuler({14, car.Euler().y + 140, 0});
  Object& eye = NewEye(car.Position() - view * kForward * kDistance).SetLocalRotation(view);
  auto& orbit = eye.Add<CFMMouseOrbit>();
  orbit.target = car;
  orbit.targetOffset = kUp * 0.6f;
  // The same distance as at the start, so the orbit takes over without a jump in zoom.
  orbit.distance = kDistance;
  orbit.yMinLimit = 2;
  return eye;
}

Object& FlyingEye(Object& car) {
  // The offset is in world axes and does not turn with the car.
  Object& eye = NewEye(car.Position() + Vec3(0, 4, -12));
  auto& flight = eye.Add<Camera_Flyby>();
  flight.cameraSensitivity = 160;
  flight.normalMoveSpeed = 30;
  flight.climbSpeed = 15;
  return eye;
}

}  // namespace

kit::Element SightseeingButtons(TrackVisit& visit) {
  // `eye` is passed on as a function and not called here, so building the buttons makes no camera.
  // The handle is captured by value because the buttons outlive this call.
  const auto offer = [rules = Ref(&visit)](const char* name, TrackVisit::EyeMaker eye, const char* hint) {
    return Clicking(kit::Button(name).Width(kFill), "TrackVisit.LookRound(" + std::string(name) + ")",
                    Calling(rules, &TrackVisit::LookRound, eye, hint));
  };
  return kit::Row({offer("Circle the car", CirclingEye, "Move the mouse to circle the car"),
                   offer("Fly round", FlyingEye,
                         "Mouse looks, driving keys fly, E and Q climb and sink, Esc returns")})
      .Gap(theme::kGap)
      .Width(kFill);
}

kit::Element SightseeingScreen(TrackVisit& visit) {
  // The chip's text is empty here and bound to the visit, as each way of looking round comes with
  // its own hint.
  return kit::Screen(
             "Sightseeing",
             {kit::Chip({kit::Icon(icons::kCamera), kit::Text("").Bind(visit.screens.sightseeingHint)})
                  .At(anchor::kTop),
              Clicking(kit::BackButton(), "TrackVisit.StopLookingRound",
                       Calling(Ref(&visit), &TrackVisit::StopLookingRound))})
      .Hidden()
      .Bind(visit.screens.sightseeing);
}

}  // namespace kb::track
