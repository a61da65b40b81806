// Drives a parking level: pedals, the gear lever, and the wheel or the arrows, whichever is in use.

#include "autodrive.h"
#include "controls.h"
#include "engine/ui/slider.h"
#include "parking/car/parking_car.h"
#include "parking/car/parking_controls.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/machines.h"
#include "parking/objects/slot.h"
#include "vehicle/controller/car_controller.h"

namespace kb::playtest {
namespace {

using namespace Parking;

constexpr float kForwardSpeed = 3, kReverseSpeed = 1.8f, kLiftSpeed = 1.5f;  // m/s
constexpr float kWaitingDistance = 5.2f;  // Metres from the rear axle to a closed hurdle.
constexpr Seconds kCrossingTime = 4.5f;
constexpr Degrees kQuickestTurn = 15;  // Of the finger round the wheel, in a frame.
constexpr float kArrowSlack = 0.04f;

/// Down in one frame, and up in the next.
void Tap(Hands& hands, const std::string& control, bool wanted) {
  // While the wish lasts the finger goes down and up by turns, so a control that does not respond
  // is tapped again every second call.
  Hold(hands, control, wanted && !hands.Holds(control));
}

// Serves one run at a level. Construction notes the crash count and the time, Plan lays out the
// route, Apply turns each wish into fingers, and Outcome judges the result against what was noted.
class ParkingCourse : public Course {
 public:
  explicit ParkingCourse(LevelRoute& running) : level(running) {}

  bool Waiting() const override {
    return !controls->gasButton->Owner().Root().Active() && !Gmanager::gm->Ended();
  }

  RouteFollower Plan() const override {
    std::vector<Waypoint> waypoints;
    for (const Leg& leg : level->route) {
      // The lift is tested first, so a point on a lift gets 1.5 m/s even in a reversing leg.
      for (const RoutePoint& point : leg.points)
        waypoints.push_back({point.RearAxle(),
                             point.onLift  ? kLiftSpeed
                             : leg.reverse ? kReverseSpeed
                                           : kForwardSpeed,
                             leg.reverse});
    }
    // After a revival it starts from a checkpoint.
    const auto distance = [this](const Waypoint& point) {
      return glm::distance(point.position, car->Owner().Position());
    };
    // A car more than 5.2 m from the first waypoint did not start at the beginning, so the
    // waypoints before the nearest one are dropped.
    if (distance(waypoints.front()) > kWaitingDistance)
      waypoints.erase(waypoints.begin(), std::ranges::min_element(waypoints, {}, distance));
    for (const Ref<Hurdle>& hurdle : level->hurdles) {
      // The first waypoint within 5.2 m of the hurdle is where the car waits, because the follower
      // treats a waypoint that may not be passed yet as a stop.
      const auto near = std::ranges::find_if(waypoints, [&hurdle](const Waypoint& point) {
        return glm::distance(point.position, hurdle->Owner().Position()) < kWaitingDistance;
      });
      // The gap must last longer than the 4.5 s allowed for crossing. The Ref is captured by
      // value, since the function is called long after this loop has ended.
      if (near != waypoints.end()) near->mayPass = [hurdle] { return hurdle->ClearFor() > kCrossingTime; };
    }
    return {std::move(waypoints), {}};
  }

  const Vexa_CarControllerV30& Car() const override { return *car->simulation; }

  Json Outcome() const override {
    // Tested before anything below reads through them. After that the order matters: a crash fails
    // the run even if the slot has been reached, and an empty result means that the car is still
    // on its way.
    if (!level || !car) Fail("the level ended on the way");
    const Vec3 at = car->Owner().Position();
    if (car->crashes > crashesBefore) Fail("the car touched something at ({:.1f}, {:.1f})", at.x, at.z);
    if (!slot->is_finish && Gmanager::gm->Ended()) Fail("the level was lost at ({:.1f}, {:.1f})", at.x, at.z);
    if (!slot->is_finish) return {};
    return {{"won", true}, {"seconds", ToJsonNumber(std::round(static_cast<float>(Time().now - began)))}};
  }

  void Apply(const DrivingWish& wish, Hands& hands) override {
    const Gmanager& manager = *Gmanager::gm;
    Tap(hands, "Parking.Gmanager.buttons_func(startnow)", IsShown(manager.camera_tutorial_panel));
    Tap(hands, "col.of_ho", IsShown(manager.next_panel));
    Tap(hands, "map_btn", IsShown(manager.map_tutorial));
    Tap(hands, "zoom_btn", IsShown(manager.zoom_tutorial));
    const bool inGear = controls->SelectedGear() == (wish.reverse ? Gear::kReverse : Gear::kDrive);
    // Without a lever the button is tapped until the selected gear matches. With one, a finger is
    // put straight on the knob's target, 1 for reverse or 0 for drive, and lifted on the next
    // call; if the gear has not engaged by then, the call after that tries again.
    if (!lever) {
      Tap(hands, "gear_btn", !inGear);
    } else if (inGear || hands.Holds("gearLever")) {
      hands.Put("gearLever", std::nullopt);
    } else {
      hands.Put("gearLever",
                lever->sc->KnobPosition(wish.reverse ? 1 : 0) * Service<Interface>().PixelsPerUnit());
    }
    // A selected gear is not enough: the car may still be changing into it or be locked in place.
    // Until it may go, the brake is held and the gas is not.
    const bool mayGo = inGear && !Car().changingGear && !Car().rigid->lockPosition.x;
    Hold(hands, "gasButton", wish.gas && mayGo);
    Hold(hands, "brakeButton", wish.brake || !mayGo);
    if (Vexa_Settings::instance().useSteeringWheelForSteering) return TurnWheel(wish.steer, hands);
    // An arrow is only on or off, so it is held until the car's own input catches up. For a wish
    // of 0.5 the right arrow stays down at 0.3 and lifts at 0.5. A wish within 0.04 of straight
    // ahead presses neither.
    Hold(hands, "rightButton", wish.steer > kArrowSlack && Car().steerInput < wish.steer);
    Hold(hands, "leftButton", wish.steer < -kArrowSlack && Car().steerInput > wish.steer);
  }

  void LetGo(Hands& hands) override {
    for (const char* finger :
         {"gasButton", "brakeButton", "leftButton", "rightButton", "steeringWheel", "gearLever", "gear_btn"})
      hands.Put(finger, std::nullopt);
  }

 private:
  void TurnWheel(float steer, Hands& hands) {
    const Vexa_UISteeringWheelController& wheel = *controls->steeringWheel;
    if (!hands.Holds("steeringWheel")) {
      // Asked only before the finger goes down. Once it holds the wheel, it goes on turning it.
      if (Service<Interface>().FindControl("steeringWheel").reach != Reach::kReachable) return;
    } else {
      // The finger moves on by what the wheel still lacks, at most 15 degrees a call. With a
      // maximum of 180, a wish of 0.5 wants 90; a wheel at 20 lacks 70, so the finger goes 15
      // further.
      fingerAngle += std::clamp(steer * wheel.steeringWheelMaximumsteerAngle - wheel.steeringWheelAngle,
                                -kQuickestTurn, kQuickestTurn);
    }
    const Rect& rim = wheel.Owner().Get<Widget>()->Bounds();
    // Angles run clockwise from the top, hence sine for x and cosine for y: 0 points up and 90 to
    // the right.
    const Vec2 spoke(std::sin(glm::radians(fingerAngle)), std::cos(glm::radians(fingerAngle)));
    // Size is the full width and height, so a third of it puts the finger two thirds of the way
    // from the centre to the edge.
    hands.Put("steeringWheel",
              (rim.Centre() + spoke * rim.Size() / 3.f) * Service<Interface>().PixelsPerUnit());
  }

  Ref<LevelRoute> level;
  Ref<Vexa_CarControllerV3> car = Vexa_CarControllerV3::Instance;
  Ref<Finish> slot = World::Current().FindComponent<Finish>();
  Ref<Vexa_UIDashboardButton> lever = World::Current().FindComponent<Vexa_UIDashboardButton>();
  Ref<Vexa_MobileButtons> controls = Vexa_MobileButtons::Find();
  // Reads `car`, so it has to be declared after it: members are initialised in the order of their
  // declaration.
  int crashesBefore = car->crashes;
  double began = Time().now;
  Degrees fingerAngle = 0;
};

}  // namespace

std::unique_ptr<Course> FindParkingCourse() {
  LevelRoute* level = World::Current().FindComponent<LevelRoute>();
  // The car is checked as well because the course's constructor reads its crash count.
  return level && Vexa_CarControllerV3::Instance ? std::make_unique<ParkingCourse>(*level) : nullptr;
}

}  // namespace kb::playtest
