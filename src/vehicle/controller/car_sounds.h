// The clips and sound sources of one car.
#pragma once

#include "vehicle/settings.h"

namespace kb {

struct CarSounds {
  static constexpr Seconds kBlowOffInterval = 5;

  Vexa_Settings30::Clip engineStartClip, engineClipOn, engineClipOff, engineClipIdle;
  float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.75f;
  float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f;

  Ref<AudioSource> engineSoundOn, engineSoundOff, engineSoundIdle;  ///< On load, off load and idling.
  Ref<AudioSource> reversingSound, windSound, brakeSound;
  Ref<AudioSource> NOSSound, NOSSoundTwo, NOSSoundStart, turboSound, blowSound;
  Seconds blowTime = 0;  ///< Since the last blow-off.
};

/// Starts or stops a source, leaving one that already is so alone.
void SetPlaying(AudioSource& source, bool playing);

}  // namespace kb
