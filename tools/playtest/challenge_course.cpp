// Drives a challenge of the open world, or up to the nearest speed camera, with the pedals and the arrows.

#include "content/challenges/challenge_list.h"
#include "controls.h"
#include "core/the_manager.h"
#include "engine/storage/prefs.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/world/car_collision.h"
#include "road_course.h"
#include "vehicle/controller/car_controller.h"

namespace kb::playtest {
namespace {

using challenges::Challenge;

constexpr float kCornering = 6, kDeckCornering = 4.5f, kDriftCornering = 6;  // m/s^2 sideways.
constexpr float kFastestSlide = 60;                                          // km/h
constexpr Degrees kKickedOut = 20, kLargeSlide = 35;
constexpr float kOnTheLine = 8;     // Metres from the route.
constexpr float kDriftBend = 0.3f;  // Degrees a metre: bends sharper than this are drifted.
constexpr Seconds kLongestKick = 1,
                  kKickEvery = 1.5f;  // The handbrake's longest pull, and how often at most.
constexpr const char* kHandbrake = "HandBrakeButton.OnPress";
constexpr float kCameraReach = 30;  // Metres from a camera's run-up.
constexpr float kPointsPerMetre = 10;
constexpr int kTimedDriftLaps = 5;

size_t NearestPoint(const challenges::CoursePlan& plan, Vec3 place) {
  const auto distance = [place](const challenges::RoutePoint& point) {
    return glm::distance(point.position, place);
  };
  return std::ranges::min_element(plan.route, {}, distance) - plan.route.begin();
}

class ChallengeCourse : public RoadCourse {
 public:
  ChallengeCourse(FreeroamController& controller, const Challenge& driven)
      : rules(controller), challenge(driven) {}

  RouteFollower Plan() const override {
    const challenges::CoursePlan& plan = challenge.plan;
    const bool drifting = challenge.record.Kind() == EventKind::kDriftExtreme;
    const int laps =
        drifting && challenge.record.IsTimed() ? kTimedDriftLaps : std::max(challenge.record.lap, 1);
    const Vec3 car = Car().Owner().Position();
    const bool onStart = glm::distance(plan.route.front().position, car) < kStyle.nearestAim;
    size_t first = onStart ? 0 : NearestPoint(plan, car);

    std::vector<Waypoint> waypoints;
    for (int lap = 0; lap < laps; ++lap) {
      for (size_t i = first; i + 1 < plan.route.size(); ++i) {
        const float curvature = std::max(glm::radians(std::abs(plan.BendAt(i))), 1e-4f);
        const float grip = drifting ? kDriftCornering : plan.route[i].onDeck ? kDeckCornering : kCornering;
        const float cornering = std::sqrt(grip / curvature);
        waypoints.push_back(
            {plan.route[i].position, std::min(plan.route[i].pace / kKmhPerMetrePerSecond, cornering)});
      }
      first = Rejoining();
    }
    const challenges::Spot end = plan.SpotAt(plan.route.size() - 1);
    const float speed = plan.route.back().pace / kKmhPerMetrePerSecond;
    for (const float past : {0.f, kRunOut})
      waypoints.push_back({end.position + FromEuler({0, end.yaw, 0}) * kForward * past, speed});
    return {std::move(waypoints), kStyle};
  }

  const Vexa_CarControllerV30& Car() const override { return *rules->vexaController; }
  bool Waiting() const override { return rules && rules->runPhase == RunPhase::kStarting; }

  Json Outcome() const override {
    if (!rules) Fail("the scene ended on the way");
    const Vec3 at = Car().Owner().Position();
    if (Service<Prefs>().GetInt(challenge.record.DoneKey(challenges::ChallengeList::Get().eventLevel)) == 1)
      return {{"won", true}, {"seconds", ToJsonNumber(std::round(driven))}};
    if (rules->runPhase == RunPhase::kDecided) Fail("the challenge was lost at ({:.0f}, {:.0f})", at.x, at.z);
    if (rules->restartingCar) Fail("the car fell at ({:.0f}, {:.0f})", at.x, at.z);
    return {};
  }

  void Apply(const DrivingWish& wish, Hands& hands) override {
    driven += Time().delta;
    sinceKick += Time().delta;
    const float bend = BendAhead();
    // Off the line, as after a spin, it drives back onto it first.
    const challenges::CoursePlan& plan = challenge.plan;
    const Vec3 car = Car().Owner().Position();
    const bool onTheLine = glm::distance(plan.route[NearestPoint(plan, car)].position, car) < kOnTheLine;
    if (!NeedsDriftPoints() || std::abs(bend) < kDriftBend || !onTheLine) {
      Hold(hands, kHandbrake, false);
      // With its points scored, it drives on to the checkpoints no faster than it slides: on drift tyres the
      // route's pace would carry the car wide of them.
      const bool scored = challenge.record.Kind() == EventKind::kDriftExtreme && !NeedsDriftPoints();
      DrivingWish held = wish;
      held.gas = wish.gas && !(scored && Car().speed >= kFastestSlide);
      return RoadCourse::Apply(held, hands);
    }
    // As a player drifts: full lock into the bend with the handbrake until the tail is out, then the
    // throttle along the line, and against the slide once it grows large.
    const float side = bend > 0 ? 1.f : -1.f;
    const Degrees slide = SlideAngle() * side;
    if (!Car().driftingNow && sinceKick > kKickEvery) sinceKick = 0;
    const bool kicking = sinceKick < kLongestKick && slide < kKickedOut;
    if (!kicking && sinceKick < kLongestKick) sinceKick = kLongestKick;
    Hold(hands, kHandbrake, kicking);
    const float steer = kicking ? 2 * side : slide > kLargeSlide ? -2 * side : wish.steer;
    RoadCourse::Apply({.steer = steer, .gas = Car().speed < kFastestSlide}, hands);
  }

  void LetGo(Hands& hands) override {
    RoadCourse::LetGo(hands);
    hands.Put(kHandbrake, std::nullopt);
  }

 private:
  /// Between the car's nose and its path, positive when the nose points to the right of it.
  Degrees SlideAngle() const {
    const Vec3 local = glm::inverse(Car().rigid->Rotation()) * Car().rigid->velocity;
    return glm::degrees(std::atan2(-local.x, local.z));
  }

  /// Of the route a little ahead of the car, in degrees a metre, positive to the right.
  float BendAhead() const {
    constexpr size_t kAhead = 2;
    const challenges::CoursePlan& plan = challenge.plan;
    return plan.BendAt(
        std::min(NearestPoint(plan, Car().Owner().Position()) + kAhead, plan.route.size() - 1));
  }

  bool NeedsDriftPoints() const {
    return challenge.record.Kind() == EventKind::kDriftExtreme &&
           rules->currentDriftPoints + kPointsPerMetre * rules->scoreToShow <
               challenge.record.requiredPointsToComplete;
  }

  /// Where the route's end runs into its beginning again.
  size_t Rejoining() const {
    challenges::CoursePlan firstHalf = challenge.plan;
    firstHalf.route.resize(firstHalf.route.size() / 2);
    return NearestPoint(firstHalf, challenge.plan.route.back().position);
  }

  Ref<FreeroamController> rules;
  const Challenge& challenge;
  Seconds driven = 0;
  Seconds sinceKick = kKickEvery;
};

}  // namespace

std::unique_ptr<Course> FindChallengeCourse() {
  if (!TheManager::carCollision || !TheManager::currentEventParent) return nullptr;
  FreeroamController* rules = CarCollision::OfPlayer().menuController.Get();
  if (!rules) return nullptr;

  const Vec3 car = TheManager::carObject->Position();
  const auto isMeant = [&](const Challenge& challenge) {
    if (rules->runPhase != RunPhase::kNone)
      return challenge.Name() == rules->eventProperties.eventType + rules->eventProperties.eventNo;
    const Vec3 runUp = challenge.plan.route[NearestPoint(challenge.plan, car)].position;
    return challenge.record.Kind() == EventKind::kSpeedCamera && glm::distance(runUp, car) < kCameraReach &&
           TheManager::currentEventParent->Find(challenge.Name());
  };
  const std::vector<Challenge>& all = challenges::ChallengeList::Get().challenges;
  const auto found = std::ranges::find_if(all, isMeant);
  if (found == all.end()) return nullptr;
  if (!rules->arrowsControllerParent->ActiveSelf()) Fail("it steers with the arrows only");
  return std::make_unique<ChallengeCourse>(*rules, *found);
}

}  // namespace kb::playtest
