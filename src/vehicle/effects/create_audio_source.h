// The one factory of the vehicle components' sound sources.
#pragma once

#include "engine/scene/object.h"
#include "vehicle/settings.h"

namespace kb::Vexa_CreateAudioSource30 {

struct Sound {
  float minDistance = 0;  ///< m. With both distances 0 the sound is flat.
  float maxDistance = 0;
  float volume = 1;
  Vexa_Settings30::Clip clip;
  bool loop = false;
  bool playNow = false;
  bool destroyAfterFinished = false;
};

/// A source on a new object under the child "All Audio Sources" of `go`.
AudioSource& NewAudioSource(Object& go, std::string audioName, const Sound& sound);

/// The same, unless `go` already has a source of that name.
AudioSource& SharedAudioSource(Object& go, std::string audioName, const Sound& sound);

/// Lets through only what lies above `freq` Hz, with a resonance, the filter's Q, of `level`. Nothing happens
/// without a source.
void NewHighPassFilter(AudioSource* source, float freq, int level);

/// One of `clips` by chance; none of none.
Vexa_Settings30::Clip AnyOf(const std::vector<Vexa_Settings30::Clip>& clips);

}  // namespace kb::Vexa_CreateAudioSource30
