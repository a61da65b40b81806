// What `autodrive` can drive. A place joins in with a Course of its own, and a finder in autodrive.cpp's
// list.
#pragma once

#include <memory>

#include "commands.h"
#include "route_follower.h"

namespace kb {
class Vexa_CarControllerV30;
}

namespace kb::playtest {

class Course {
 public:
  virtual ~Course() = default;

  /// True until the car is the driver's, as during a countdown.
  virtual bool Waiting() const { return false; }
  virtual RouteFollower Plan() const = 0;
  virtual const Vexa_CarControllerV30& Car() const = 0;
  /// Null while it runs, and then the command's value. It throws if the course is lost.
  virtual Json Outcome() const = 0;
  /// Works the place's own controls for one frame, with Hands::Put.
  virtual void Apply(const DrivingWish& wish, Hands& hands) = 0;
  /// Lifts every finger that Apply may have put down.
  virtual void LetGo(Hands& hands) = 0;
};

/// Keeps a finger on the named control, or off it. One that cannot be reached is left alone.
void Hold(Hands& hands, const std::string& control, bool held);

/// Each gives null unless such a course is running.
std::unique_ptr<Course> FindParkingCourse();
std::unique_ptr<Course> FindChallengeCourse();

}  // namespace kb::playtest
