/*
 * Holds small independent behaviours driven by scene events. The delayed ones expose an action
 * under a name and then invoke it by that name after a time.
 */
#include "core/scripts/small_scripts.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "engine/services/device.h"

namespace kb {

void Obj_active::OnCreate() {
  Expose("Active_False", [this] { Owner().SetActive(false); });
}

void Obj_active::OnEnable() {
  constexpr Seconds kShownTime = 3;
  Invoke("Active_False", kShownTime);
}

void TimedDestroyer::OnCreate() {
  Expose("Expire", [this] { Owner().Destroy(); });
  Invoke("Expire", time);
}

void InstantiatorAwake::OnCreate() {
  if (!templatePath.empty()) Instantiate(templatePath, {.parent = &Owner()});
}

void BasicTurner::OnPhysicsStep() {
  // Multiplying on the right turns about the object's own axis. Normalizing keeps rounding errors
  // from building up over many steps.
  Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromEuler({speed, 0, 0})));
}

void MusicPlayer::OnFirstFrame() {
  constexpr Seconds kOverlap = 0.02f;  // Leaves no silent frame between the two.
  if (!intro) return Play(loop, true);
  Play(intro, false);
  Expose("playLoop", [this] { Play(loop, true); });
  // A 10-second intro hands over at 9.98 seconds. `Play` reuses the same source, so the loop
  // replaces the end of the intro.
  Invoke("playLoop", intro->Length() - kOverlap);
}

void MusicPlayer::Play(std::shared_ptr<const AudioClip> clip, bool looping) {
  AudioSource* source = Wired(Ref(Owner().Get<AudioSource>()));
  if (!source) return;
  source->clip = std::move(clip);
  source->loop = looping;
  source->Play();
}

void QuitGameButton::OnClick() { Service<Device>().RequestQuit(); }

}  // namespace kb
