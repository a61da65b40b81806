/*
 * Drives a car by setting the velocities of its physics body. SetOff gives it a lane; each physics
 * step then moves a target along that lane and sends the body after it, at a speed that SafeSpeed
 * revises every few steps. A collision drops the lane, and the car stays loose until SetOff is
 * called again.
 */
#include "freeroam/traffic/traffic_car.h"

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace kb {
namespace {

constexpr float kAcceleration = 3;  // m/s^2
constexpr float kGentleBraking = 4;
constexpr float kHardBraking = 9;
constexpr float kCorneringSpeed = 4.5f;  // m/s round a right angle.
constexpr float kStoppingGap = 2.5f;     // Metres.
constexpr float kProbeLength = 7;
constexpr int kProbes = 4;
constexpr float kProbeRadius = 0.85f;
constexpr float kProbeHeight = 1.15f;
constexpr float kHoverHeight = 0.25f;
constexpr int kStepsBetweenLooks = 8;
constexpr float kTrackingRate = 10;  // The share of its error that it makes good in a second.

}  // namespace

void TrafficCar::SetOff(std::shared_ptr<const Lane> newLane, float start) {
  lane = std::move(newLane);
  along = start;
  SetHovering(true);
  body->Teleport(lane->At(along), lane->FacingAt(along));
  // SafeSpeed reads the lane and the distance along it, so both must be set by now.
  speed = goalSpeed = SafeSpeed();
  body->velocity = body->Rotation() * kForward * speed;
  body->angularVelocity = Vec3(0);
}

void TrafficCar::OnPhysicsStep() {
  if (!lane) return;
  // A look casts up to four spheres, so it is made only once in eight steps.
  if (--stepsToNextLook <= 0) {
    stepsToNextLook = kStepsBetweenLooks;
    goalSpeed = SafeSpeed();
  }
  const Vec3 error = lane->At(along) - body->Position();
  const Seconds step = Time().fixedDelta;
  // Braking may reach 9 m/s^2 although SafeSpeed plans for 4, which leaves a reserve for an
  // obstacle that turns up between looks.
  speed = MoveTowards(speed, goalSpeed, (goalSpeed > speed ? kAcceleration : kHardBraking) * step);
  along = Repeat(along + speed * step, lane->Length());

  const Quat facing = lane->FacingAt(along);
  const Quat turn = facing * glm::inverse(body->Rotation());
  // The second term closes the gap to the target: half a metre off adds 5 m/s towards it.
  body->velocity = facing * kForward * speed + error * kTrackingRate;
  // For a small turn, the vector part of the quaternion is half the angle times the axis, hence
  // the 2. The sign of w picks the shorter way round.
  body->angularVelocity = Vec3(turn.x, turn.y, turn.z) * std::copysign(2 * kTrackingRate, turn.w);
}

void TrafficCar::OnCollisionEnter(const Collision&) {
  if (!lane) return;
  // Without a lane OnPhysicsStep returns at once, which leaves the body to the physics.
  lane = nullptr;
  SetHovering(false);
}

float TrafficCar::SafeSpeed() const {
  constexpr float kBendAhead = 14;  // Metres.
  const float straightness =
      glm::dot(lane->FacingAt(along) * kForward, lane->FacingAt(along + kBendAhead) * kForward);
  const float forBend = Lerp(kCorneringSpeed, cruisingSpeed, InverseLerp(0.7f, 1, straightness));
  // The speed from which gentle braking stops the car a gap short of the obstacle. With 20.5 m
  // clear, 18 m are left to brake in, and the root of 2 * 4 * 18 is 12 m/s.
  return std::min(forBend, std::sqrt(2 * kGentleBraking * std::max(ClearWay() - kStoppingGap, 0.f)));
}

float TrafficCar::ClearWay() const {
  // The probes start inside the car, since a cast passes through whatever it starts in.
  const float inside = 2 * kProbeRadius;
  // Puts the front of the first sphere 1.7 m behind the nose, which is why as much is taken off
  // the distance of a hit.
  const float start = along + hull->size.z / 2 - inside - kProbeRadius;
  for (int i = 0; i < kProbes; ++i) {
    const Vec3 from = lane->At(start + i * kProbeLength),
               way = lane->At(start + (i + 1) * kProbeLength) - from;
    const auto hit =
        Service<Physics>().SphereCast(from + kUp * kProbeHeight, kProbeRadius, glm::normalize(way),
                                      glm::length(way), {.ignoredBody = body.Get()});
    if (hit) return i * kProbeLength + hit->distance - inside;
  }
  // Nothing found counts as 28 m, which allows about 14 m/s, more than the default cruising speed.
  return kProbes * kProbeLength;
}

void TrafficCar::SetHovering(bool hovering) {
  body->useGravity = !hovering;
  // Worked out from the size and not shifted from its last value, so repeated calls do not add up.
  hull->center.y = hull->size.y / 2 + (hovering ? kHoverHeight : 0);
  hull->Rebuild();
}

}  // namespace kb
