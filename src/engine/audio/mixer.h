// Plays each frame's sounds through OpenAL, on a fixed pool of voices. Only the sound system uses it.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/mix.h"

namespace kb {

class Mixer {
 public:
  static constexpr size_t kVoiceCount = 48;

  /// Empty for silent output, or if the output cannot be opened.
  static std::unique_ptr<Mixer> Open(AudioOutput output);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Makes the voices play the loudest of `sounds` and nothing else. A loopback mixer then records `elapsed`.
  void Update(const Hearing& hearing, std::vector<Sound> sounds, Seconds elapsed);
  void SetSuspended(bool suspended);
  std::vector<StereoSample> TakeRecording();

 private:
  struct Voice {
    ALuint id = 0;
    std::shared_ptr<const Playback> playback;  ///< Empty while the voice is free.
  };

  Mixer(ALCdevice* openDevice, ALCcontext* currentContext, bool isLoopback);

  void Hear(const Hearing& hearing);
  void ReleaseVoices(const std::vector<Sound>& sounds);
  void Release(Voice& voice);
  void Play(const Sound& sound);
  void Shape(ALuint voice, const Sound& sound) const;
  ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip);
  void DropUnusedBuffers();
  void Record(Seconds elapsed);

  ALCdevice* device;
  ALCcontext* context;
  bool loopback;

  std::vector<Voice> voices;
  std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;
  ALuint filter = 0;  ///< Shared: a voice copies its settings.
  ALuint reverb = 0;
  ALuint reverbSlot = 0;
  Seconds reverbDecay = 0;
  bool echoing = false;
  std::vector<StereoSample> recording;
};

}  // namespace kb
