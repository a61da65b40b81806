/*
 * Closes each frame by moving every active source's playing time on by real time, then telling the
 * mixer what can be heard. The advance comes first, so playings that have just ended are gone
 * before Mix gathers the rest. Without a mixer the advance still runs, and while suspended neither
 * step does.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

// In metres. Keeps the divisors below above zero for a source on the listener or a zone whose two
// distances are equal.
constexpr float kShortestDistance = 0.01f;

/// The part of a source's volume that is left at the listener.
float Attenuation(const AudioSource& source, Vec3 listener) {
  if (!source.positional) return 1;
  // With distances of 2 and 500, a source 8 m away gives 2 / 8 = 0.25, and anything past 500 m
  // stays at 0.004.
  const float distance = std::min(glm::distance(source.Owner().Position(), listener), source.maxDistance);
  return std::min(1.0f, source.minDistance / std::max(distance, kShortestDistance));
}

/// Gives `hearing` the echo of the zone that is strongest where the listener is.
void FindReverb(World& world, Hearing& hearing) {
  for (const AudioReverbZone* zone : world.Active<AudioReverbZone>()) {
    const float depth = zone->maxDistance - glm::distance(zone->Owner().Position(), hearing.position);
    const float fadeWidth = std::max(zone->maxDistance - zone->minDistance, kShortestDistance);
    // For a zone of 10 and 15 m heard from 12 m, this is 3 / 5 = 0.6. Outside the zone it is
    // negative, and so never beats the initial 0.
    const float strength = std::min(depth / fadeWidth, 1.0f);
    if (strength > hearing.reverbStrength) {
      hearing.reverbStrength = strength;
      hearing.reverbDecay = zone->decayTime;
    }
  }
}

}  // namespace

Audio::Audio(AudioOutput output) : mixer(Mixer::Open(output)) {}

Audio::~Audio() = default;

void Audio::SetSuspended(bool value) {
  if (std::exchange(suspended, value) != value && mixer) mixer->SetSuspended(value);
}

std::vector<StereoSample> Audio::TakeRecording() {
  return mixer ? mixer->TakeRecording() : std::vector<StereoSample>{};
}

void Audio::EndFrame() {
  if (suspended) return;
  const Seconds elapsed = Time().realDelta;
  for (AudioSource* source : World::Current().Active<AudioSource>()) source->Advance(elapsed);
  if (mixer) Mix(elapsed);
}

void Audio::Mix(Seconds elapsed) {
  World& world = World::Current();
  Hearing hearing{.volume = masterVolume};
  if (const auto& listeners = world.Active<AudioListener>(); !listeners.empty()) {
    const Object& ears = listeners.back()->Owner();
    hearing.position = ears.Position();
    hearing.forward = ears.Forward();
    hearing.up = ears.Up();
  }
  hearing.velocity = listenerMotion.Track(hearing.position, elapsed);
  FindReverb(world, hearing);

  std::vector<Sound> sounds;
  for (AudioSource* source : world.Active<AudioSource>()) {
    // Tracked even for a source that is silent. Otherwise its next sound would take its speed from
    // a position many frames old.
    const Vec3 velocity = source->motion.Track(source->Owner().Position(), elapsed);
    if (!source->IsPlaying() || !(source->pitch > 0)) continue;
    const float loudness = source->volume * Attenuation(*source, hearing.position);
    for (const auto& playback : source->playbacks) {
      const Sound sound{playback, source, velocity, loudness * playback->volume};
      // An inaudible sound takes no voice, but its playback still advances and can be picked up
      // later at the right place.
      if (sound.loudness > 0) sounds.push_back(sound);
    }
  }
  mixer->Update(hearing, std::move(sounds), elapsed);
}

}  // namespace kb
