// What should be heard during one frame, as the sound system hands it to the mixer.
#pragma once

#include <memory>

#include "engine/audio/playback.h"

namespace kb {

class AudioSource;

struct Sound {
  std::shared_ptr<const Playback> playback;
  const AudioSource* source = nullptr;
  Vec3 velocity{0};
  float loudness = 0;  ///< At the listener; the quietest sounds go unheard when voices run out.
};

struct Hearing {
  Vec3 position{0};
  Vec3 forward = kForward;
  Vec3 up = kUp;
  Vec3 velocity{0};
  float volume = 1;
  float reverbStrength = 0;  ///< 0..1.
  Seconds reverbDecay = 1;
};

}  // namespace kb
