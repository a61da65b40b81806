#include "race/effects/speed_rush.h"

#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace kb::race {
namespace {

constexpr Degrees kNarrowest = 58, kWidest = 64;
constexpr float kViewRate = 4;  // The share of the remaining way that the view covers in a second.
constexpr float kMostStreak = 0.35f;
constexpr float kLoudestWind = 0.55f;

}  // namespace

void SpeedRush::OnAfterFrame() {
  const float pace = InverseLerp(car->minForwardSpeed, car->maxForwardSpeed, car->currentForwardSpeed);
  const float rush = car->Enabled() ? pace * pace : 0;
  Camera& camera = *car->camera;
  // The dashboard is part of the view, so a squarer screen sees more above and below it, not less beside.
  Degrees wanted = Lerp(kNarrowest, kWidest, pace);
  if (const Interface* interface = FindService<Interface>()) wanted = interface->FramedFieldOfView(wanted);
  camera.fieldOfView = Lerp(camera.fieldOfView, wanted, kViewRate * Time().delta);
  camera.motionBlur = kMostStreak * rush;
  wind->volume = kLoudestWind * rush;
}

}  // namespace kb::race
