/*
 * Drives a car to the end of a course in a closed loop: each frame the car's state is read, a
 * RouteFollower turns it into a wish, and the Course turns the wish into fingers on its controls
 * before the game steps. `autodrive` looks for a course that is already running, while `drive`
 * makes an Errand from its arguments. Both share the same loop and the same lifting of fingers at
 * the end.
 */
#include "autodrive.h"

#include "controls.h"
#include "road_course.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb::playtest {
namespace {

constexpr std::string_view kUsualLimit = "180";  // Seconds.

std::unique_ptr<Course> FindCourse() {
  // The order matters: a parking course is taken before a challenge is looked for.
  for (const auto find : {FindParkingCourse, FindChallengeCourse}) {
    if (std::unique_ptr<Course> course = find()) return course;
  }
  Fail("no challenge or parking level is running");
}

CarState StateOf(const Vexa_CarControllerV30& car) {
  const auto between = [](const Component& left, const Component& right) {
    return (left.Owner().Position() + right.Owner().Position()) / 2.f;
  };
  const Vec3 front = between(*car.FrontLeftWheelCollider, *car.FrontRightWheelCollider);
  const Vec3 rear = between(*car.RearLeftWheelCollider, *car.RearRightWheelCollider);
  // The car's place is the middle of its rear axle. Its speed is only the part of the velocity
  // along the nose, so it is negative in reverse and leaves out sideways sliding.
  return {rear, car.Owner().Rotation(), glm::dot(car.rigid->velocity, car.Owner().Forward()),
          glm::distance(front, rear), car.steerAngle};
}

Json Drive(Rig& rig, Course& course, long frames) {
  // Waiting uses up the same allowance as driving. The plan is made afterwards, from where the car
  // stands once it is the driver's.
  for (; course.Waiting() && frames > 0; --frames) rig.driver.Step();
  RouteFollower follower = course.Plan();
  for (; course.Outcome().is_null(); rig.driver.Step()) {
    // The count is tested before it drops, so 3 frames left allow three steps and fail on the
    // fourth pass.
    if (frames-- == 0) Fail("the course has not ended in the time allowed");
    course.Apply(follower.Follow(StateOf(course.Car())), rig.hands);
  }
  return course.Outcome();
}

Json DriveAndLetGo(Rig& rig, Course& course, long frames) {
  try {
    const Json outcome = Drive(rig, course, frames);
    course.LetGo(rig.hands);
    return outcome;
  } catch (const std::exception&) {
    // The hands belong to the rig and outlast this command, so a failed drive must lift its
    // fingers too, or they would stay down for the next one.
    course.LetGo(rig.hands);
    throw;
  }
}

Json Autodrive(Rig& rig, Arguments arguments) {
  // Read before any frame runs, so a bad limit leaves the game as it was.
  const long frames = ToFrames(arguments.empty() ? kUsualLimit : arguments[0]);
  rig.driver.RequireRunning();
  rig.driver.Step();  // A scene that has only just loaded has yet to start.
  return DriveAndLetGo(rig, *FindCourse(), frames);
}

Json DriveThrough(Rig& rig, Arguments arguments) {
  rig.driver.RequireRunning();
  Errand errand(arguments[0], static_cast<float>(ToNumber(arguments[1], 1, 400)));
  return DriveAndLetGo(rig, errand, ToFrames(kUsualLimit));
}

}  // namespace

void Hold(Hands& hands, const std::string& control, bool held) {
  if (!held) return hands.Put(control, std::nullopt);
  // A finger that is already down stays where it is, with no new search for the control.
  if (hands.Holds(control)) return;
  if (const ControlInfo found = Service<Interface>().FindControl(control); found.reach == Reach::kReachable)
    hands.Put(control, found.position);
}

std::vector<Command> AutodriveCommands() {
  return {{"autodrive", "[S]", Autodrive}, {"drive", "PLACES KMH", DriveThrough}};
}

}  // namespace kb::playtest
