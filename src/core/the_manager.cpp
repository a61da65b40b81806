// The record's small services: settings, the clock and the replay of tweens.
#include "core/the_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/tweens.h"

namespace kb {
namespace {

/// An object outside the interface has a plain tween, whatever that moves.
template <class Tween>
void Replay(const Ref<Object>& object) {
  if (!Wired(object)) return;
  // Only an object with a Widget is searched for the requested kind. For others, all five
  // functions below restart the same plain Tweener.
  const Ref<Tweener> tween = object->Get<Widget>() ? object->Get<Tween>() : object->Get<Tweener>();
  if (Wired(tween)) tween->Restart();
}

}  // namespace

int TheManager::currentGearShiftingType() {
  // The player's name goes straight in front of the key, without a separator.
  return Service<Prefs>().GetInt(currentPlayerName + "CurrentGearShiftingType");
}

void TheManager::EventParentInstantiate() { currentEventParent = Instantiate("Events/EventsParent"); }

void TheManager::SetControllerType(std::string_view controllerType) {
  Service<Prefs>().SetString("ControllerType", controllerType);
}

bool TheManager::shouldRewardedVideoEnabled() {
  constexpr Seconds kCooldown = 1800;
  // The initial -1800 makes the offer available as soon as game time has passed 0. After a video
  // at 600 it returns once the clock is past 2400.
  return Time().now - lastWatchedRewarded > kCooldown;
}

void TheManager::UpdateGameHour(float timeMinutes) {
  theGameHour += timeMinutes / 60;
  // At 23.5, adding 90 minutes gives 25, which wraps to 1. One subtraction is enough while a
  // single step adds no more than 24 hours.
  if (theGameHour >= 24) theGameHour -= 24;
}

void TheManager::AlphaTweener(const Ref<Object>& object) { Replay<AlphaTween>(object); }
void TheManager::PositionTweener(const Ref<Object>& object) { Replay<PositionTween>(object); }
void TheManager::ScaleTweener(const Ref<Object>& object) { Replay<ScaleTween>(object); }
void TheManager::RotationTweener(const Ref<Object>& object) { Replay<RotationTween>(object); }
void TheManager::ColorTweener(const Ref<Object>& object) { Replay<ColorTween>(object); }

// The camera is also the tween's target, so the routine ends if it is destroyed and the callback
// doesn't touch a dead one. Easing is linear: halfway through, the blur is half of blurSize.
Routine TheManager::IncreaseBlur(float blurSize, Seconds time, Ref<Camera> camera) {
  return tween::Value(camera, time, Clock::kReal, Ease::kLinear,
                      [=](float share) { camera->blur = blurSize * share; });
}

}  // namespace kb
