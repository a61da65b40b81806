/*
 * Turns the name that a script gives a control into a pixel to touch. Ordinary names are looked up
 * in the Interface and must be within a finger's reach, while a name that starts with `@` skips
 * the lookup and is read as coordinates.
 */
#include "controls.h"

#include "arguments.h"

namespace kb::playtest {

std::string DescribeControl(const std::string& name, const ControlInfo& found) {
  const std::string cover = found.reach == Reach::kCovered ? " by " + found.coveredBy : "";
  return fmt::format("control '{}' is {}{}", name, Describe(found.reach), cover);
}

ControlInfo ReachableControl(const std::string& name) {
  ControlInfo found = Service<Interface>().FindControl(name);
  if (found.reach != Reach::kReachable) Fail("{}", DescribeControl(name, found));
  return found;
}

Vec2 PlaceOf(const std::string& name) {
  if (!name.starts_with('@')) return ReachableControl(name).position;
  const size_t comma = name.find(',');
  if (comma == std::string::npos) Fail("'{}' is not of the form @X,Y", name);
  // In "@12,34" the comma is at 3, so two characters from 1 give 12 and the rest gives 34.
  const double x = ToNumber(name.substr(1, comma - 1)), y = ToNumber(name.substr(comma + 1));
  const glm::ivec2 screen = Service<Interface>().ScreenSize();
  if (x < 0 || y < 0 || x > screen.x || y > screen.y) Fail("{} is off the screen", name);
  return {x, y};
}

}  // namespace kb::playtest
