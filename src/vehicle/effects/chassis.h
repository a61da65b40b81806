// Leans a car's visible body out of bends and rocks it over bumps. Physics does not see the lean.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class RigidBody;

class Vexa_Chassis30 : public Component {
 public:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  Ref<RigidBody> mainRigid;
  float chassisVerticalLean = 4, chassisHorizontalLean = 4;  ///< Degrees for each rad/s of turning.
  Degrees verticalLean = 0;                                  ///< Nose down.
  Degrees horizontalLean = 0;                                ///< To the left.
};

}  // namespace kb
