#include "vehicle/effects/chassis.h"

#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr Degrees kMostLean = 3;
constexpr Degrees kNoLean = 1e-30f;
constexpr float kLeanRate = 5;  // a second

Degrees Leaned(Degrees lean, Degrees goal) {
  return std::clamp(Lerp(lean, goal, kLeanRate * Time().fixedDelta), -kMostLean, kMostLean);
}

}  // namespace

void Vexa_Chassis30::OnFirstFrame() {
  const auto* car = Owner().GetInParents<Vexa_CarControllerV30>();
  if (!car) return SetEnabled(false);
  mainRigid = car->rigid;
  chassisVerticalLean = car->chassisVerticalLean;
  chassisHorizontalLean = car->chassisHorizontalLean;
}

void Vexa_Chassis30::OnPhysicsStep() {
  const Quat toLocal = glm::inverse(mainRigid->Rotation());
  const Vec3 spin = mainRigid->angularVelocity;
  const float heading = (toLocal * mainRigid->velocity).z < 0 ? -1 : 1;
  verticalLean = Leaned(verticalLean, spin.x * chassisVerticalLean);
  horizontalLean = Leaned(horizontalLean, (toLocal * spin).y * heading * chassisHorizontalLean);
  if (std::abs(verticalLean) < kNoLean || std::abs(horizontalLean) < kNoLean) return;
  Owner().SetLocalEuler({verticalLean, Owner().LocalRotation().y + spin.z, horizontalLean});
}

}  // namespace kb
