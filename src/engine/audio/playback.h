// One playing of a clip. It advances on the world's real clock, never on the sound device's, so the game
// runs the same whether or not anything can be heard.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace kb {

struct Playback {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  ///< Multiplies its source's.
  bool loop = false;
  double position = 0;    ///< Seconds into the clip.
  bool begun = false;     ///< False until the end of the frame that asked for it.
  bool finished = false;  ///< It ran to its end, as opposed to being stopped.
};

}  // namespace kb
