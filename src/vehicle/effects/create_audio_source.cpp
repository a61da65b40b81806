/*
 * Sounds live on child objects in one folder under their owner, which is made when first needed.
 * NewAudioSource adds another source on each call, even under a name already used, while
 * SharedAudioSource looks the name up first and makes a source only if there is none.
 */
#include "vehicle/effects/create_audio_source.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "vehicle/controller/car_controller.h"

namespace kb::Vexa_CreateAudioSource30 {
namespace {

constexpr const char* kFolder = "All Audio Sources";
constexpr float kDopplerLevel = 0.5f;
constexpr float kOutOfEarshot = 2000;  // m

Routine DestroyAfter(Ref<Object> object, Seconds length) {
  co_await Wait(length, Clock::kReal);
  object->Destroy();
}

}  // namespace

AudioSource& NewAudioSource(Object& go, std::string audioName, const Sound& sound) {
  Object* folder = go.Find(kFolder);
  Object& object = (folder ? *folder : go.AddChild(kFolder)).AddChild(std::move(audioName));
  AudioSource& source = object.Add<AudioSource>();
  source.minDistance = sound.minDistance;
  source.maxDistance = sound.maxDistance;
  // Decided before the reach is widened below, so a sound with no distances stays unpositioned on
  // a computer's car too.
  source.positional = sound.minDistance > 0 || sound.maxDistance > 0;
  // A sound gets no quieter beyond its greatest distance, so a computer's car would be heard everywhere.
  const auto* car = go.GetInParents<Vexa_CarControllerV30>();
  if (car && car->AIController) source.maxDistance = kOutOfEarshot;
  source.dopplerLevel = kDopplerLevel;
  source.volume = sound.volume;
  source.clip = sound.clip;
  source.loop = sound.loop;
  source.playOnEnable = sound.playNow;
  if (sound.playNow) source.Play();
  // The wait is one clip length, for a looping sound as well, and 0 without a clip.
  if (sound.destroyAfterFinished)
    source.StartRoutine(DestroyAfter(object, sound.clip ? sound.clip->Length() : 0));
  return source;
}

AudioSource& SharedAudioSource(Object& go, std::string audioName, const Sound& sound) {
  // When the source exists already, `sound` is ignored and the first caller's settings stay.
  const Object* made = go.Find(fmt::format("{}/{}", kFolder, audioName));
  return made ? *made->Get<AudioSource>() : NewAudioSource(go, std::move(audioName), sound);
}

void NewHighPassFilter(AudioSource* source, float freq, int level) {
  if (!source) return;
  source->highPassCutoff = freq;
  source->highPassResonance = static_cast<float>(level);
}

Vexa_Settings30::Clip AnyOf(const std::vector<Vexa_Settings30::Clip>& clips) {
  // An empty list gives null, as there is no index to draw.
  return clips.empty() ? nullptr : clips[World::Current().random.Int(0, static_cast<int>(clips.size()))];
}

}  // namespace kb::Vexa_CreateAudioSource30
