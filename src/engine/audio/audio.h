// The sound system: it keeps every source's playing time, and has the loudest of them mixed.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/motion.h"
#include "engine/scene/system.h"

namespace kb {

class Mixer;

enum class AudioOutput {
  kDevice,    ///< The default sound device; silence if there is none.
  kSilent,    ///< No device is opened.
  kLoopback,  ///< Each frame's sound is mixed into memory, for `TakeRecording`.
};

struct StereoSample {
  float left = 0;
  float right = 0;
};

class Audio : public System {
 public:
  static constexpr int kLoopbackSampleRate = 44100;

  explicit Audio(AudioOutput output = AudioOutput::kSilent);
  ~Audio() override;

  float masterVolume = 1;  ///< 0..1.

  /// Holds every sound where it is, at once, while the application is paused.
  void SetSuspended(bool value);

  /// What has been mixed since the last call. Empty unless the output is kLoopback.
  std::vector<StereoSample> TakeRecording();

  void EndFrame() override;

 private:
  void Mix(Seconds elapsed);

  std::unique_ptr<Mixer> mixer;  ///< Empty when silent.
  Motion listenerMotion;
  bool suspended = false;
};

}  // namespace kb
