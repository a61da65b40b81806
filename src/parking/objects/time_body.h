// Plays a body's last moments backwards, for as long as the level manager's `forcam` is set.
#pragma once

#include <deque>

#include "engine/scene/object.h"

namespace kb {
class RigidBody;
}

namespace kb::Parking {

struct PointInTime {
  Vec3 position;
  Quat rotation;
};

class TimeBody : public Component {
 public:
  Seconds recordTime = 5;

  void StartRewind() { SetRewinding(true); }
  void StopRewind() { SetRewinding(false); }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void SetRewinding(bool rewinding);

  std::deque<PointInTime> pointsInTime;  ///< Newest first.
  bool isRewinding = false;
  Ref<RigidBody> rb;
};

}  // namespace kb::Parking
