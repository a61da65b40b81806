#include "parking/objects/time_body.h"

#include "engine/physics/rigid_body.h"
#include "parking/manager/gmanager.h"

namespace kb::Parking {
namespace {

constexpr size_t kStepsBehind = 5;

}  // namespace

void TimeBody::OnFirstFrame() { rb = Owner().Get<RigidBody>(); }

void TimeBody::OnFrame() { Gmanager::gm&& Gmanager::gm->forcam ? StartRewind() : StopRewind(); }

void TimeBody::SetRewinding(bool rewinding) {
  // Only on a change: tutorials, mines and the clock freeze the same body.
  if (std::exchange(isRewinding, rewinding) != rewinding && Wired(rb)) rb->isKinematic = rewinding;
}

void TimeBody::OnPhysicsStep() {
  if (!isRewinding) {
    if (std::ssize(pointsInTime) > std::lrint(recordTime / Time().fixedDelta)) pointsInTime.pop_back();
    pointsInTime.push_front({Owner().Position(), Owner().Rotation()});
  } else if (pointsInTime.size() > kStepsBehind) {  // At the oldest pose, it waits.
    Owner().SetPose(pointsInTime[kStepsBehind].position, pointsInTime[kStepsBehind].rotation);
    pointsInTime.pop_front();
  }
}

}  // namespace kb::Parking
