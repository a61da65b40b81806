/*
 * Carries each frame's list of sounds over to a fixed set of OpenAL sources. A voice is matched to
 * a sound by its playback, so a sound keeps its voice from frame to frame. Update depends on its
 * order: Hear decides whether there is an echo, which Shape reads, and ReleaseVoices frees the
 * voices that Play then takes. A loopback device renders last, with everything in place.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace kb {
namespace {

// Where OpenAL's two shelving filters act.
constexpr float kBassHz = 250;
constexpr float kTrebleHz = 5000;

/// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

/// What a second-order filter lets through of a tone that is `ratio` times beyond its cut-off.
float StopBandGain(float ratio) { return 1 / std::sqrt(1 + std::pow(ratio, 4.0f)); }

/// What a second-order high-pass of this resonance lets through of a tone `ratio` times below its cut-off,
/// up to all of it.
float HighPassGain(float ratio, float resonance) {
  constexpr float kLeastResonance = 1e-3f;
  // A cut-off of 0 means that the filter is off, and gives a ratio of 0.
  if (ratio <= 0) return 1;
  const float q = std::max(resonance, kLeastResonance);
  const float squared = ratio * ratio;
  // A cut-off of 500 Hz has a ratio of 2 at 250 Hz. With the default resonance that is 1 / sqrt(9
  // + 8), about 0.24. The limit of 1 takes off the peak that a high resonance would add.
  return std::min(1 / std::sqrt((squared - 1) * (squared - 1) + squared / (q * q)), 1.0f);
}

bool IsPlaying(ALuint voice) {
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output) {
  if (output == AudioOutput::kSilent) return nullptr;
  const bool loopback = output == AudioOutput::kLoopback;

  // The limiter keeps many loud sounds at once from clipping.
  std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (loopback) {
    settings.insert(settings.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::kLoopbackSampleRate});
  }
  // OpenAL reads the settings as pairs of name and value up to a zero.
  settings.push_back(0);

  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, settings.data()) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    log::Info("There is no sound device; playing in silence");
    return nullptr;
  }
  // The constructor's al calls act on the current context, so this has to come before it.
  alcMakeContextCurrent(context);
  return std::unique_ptr<Mixer>(new Mixer(device, context, loopback));
}

Mixer::Mixer(ALCdevice* openDevice, ALCcontext* currentContext, bool isLoopback)
    : device(openDevice), context(currentContext), loopback(isLoopback), voices(kVoiceCount) {
  // Within the clamped distances the gain is the reference distance divided by the distance, the
  // same curve that Audio ranks the sounds by.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  for (Voice& voice : voices) alGenSources(1, &voice.id);
  alGenFilters(1, &filter);
  // A band-pass has separate gains for bass and treble, so one filter serves both of a source's
  // cut-offs.
  alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
  alGenEffects(1, &reverb);
  alEffecti(reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
  alGenAuxiliaryEffectSlots(1, &reverbSlot);
}

Mixer::~Mixer() {
  // The sources go first because a buffer that is attached to one cannot be deleted. The context
  // goes after all al objects, since deleting them needs it.
  for (const Voice& voice : voices) alDeleteSources(1, &voice.id);
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alDeleteAuxiliaryEffectSlots(1, &reverbSlot);
  alDeleteEffects(1, &reverb);
  alDeleteFilters(1, &filter);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void Mixer::Update(const Hearing& hearing, std::vector<Sound> sounds, Seconds elapsed) {
  if (sounds.size() > kVoiceCount) {
    // A stable sort leaves equally loud sounds in their order, so they do not trade voices from
    // one frame to the next.
    std::ranges::stable_sort(sounds, std::greater{}, &Sound::loudness);
    sounds.resize(kVoiceCount);
  }
  Hear(hearing);
  ReleaseVoices(sounds);
  for (const Sound& sound : sounds) Play(sound);
  DropUnusedBuffers();
  if (loopback) Record(elapsed);
}

void Mixer::SetSuspended(bool suspended) {
  if (loopback) return;  // It mixes only in Update.
  suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

std::vector<StereoSample> Mixer::TakeRecording() { return std::exchange(recording, {}); }

void Mixer::Hear(const Hearing& hearing) {
  const Vec3 position = Mirrored(hearing.position), velocity = Mirrored(hearing.velocity);
  const Vec3 forward = Mirrored(hearing.forward), up = Mirrored(hearing.up);
  const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, position.x, position.y, position.z);
  alListener3f(AL_VELOCITY, velocity.x, velocity.y, velocity.z);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, std::clamp(hearing.volume, 0.0f, 1.0f));

  // The effect is costly, so it is loaded only while there is an echo to hear.
  echoing = hearing.reverbStrength > 0;
  const Seconds decay =
      echoing ? std::clamp(hearing.reverbDecay, AL_REVERB_MIN_DECAY_TIME, AL_REVERB_MAX_DECAY_TIME) : 0;
  // A decay of 0 stands for no echo, so this one comparison notices an echo that starts, ends or
  // changes its length. The slot holds a copy of the effect, so a new decay is heard only once the
  // effect is loaded again.
  if (std::exchange(reverbDecay, decay) != decay) {
    if (echoing) alEffectf(reverb, AL_REVERB_DECAY_TIME, decay);
    alAuxiliaryEffectSloti(reverbSlot, AL_EFFECTSLOT_EFFECT, echoing ? reverb : AL_EFFECT_NULL);
  }
  alAuxiliaryEffectSlotf(reverbSlot, AL_EFFECTSLOT_GAIN, hearing.reverbStrength);
}

void Mixer::ReleaseVoices(const std::vector<Sound>& sounds) {
  // The device runs a little behind the game, so a finished sound rings out while there is a voice to spare.
  size_t spare = kVoiceCount - sounds.size();
  for (Voice& voice : voices) {
    if (!voice.playback || std::ranges::count(sounds, voice.playback, &Sound::playback) > 0) continue;
    // A playing that was stopped or was too quiet for a voice is not marked finished, so it is cut
    // off at once.
    if (voice.playback->finished && spare > 0 && IsPlaying(voice.id)) {
      // If the source stopped looping just before the end, the voice may still be set to loop.
      // Shape no longer reaches it, so it would go on for good.
      alSourcei(voice.id, AL_LOOPING, AL_FALSE);
      --spare;
    } else {
      Release(voice);
    }
  }
}

void Mixer::Release(Voice& voice) {
  // OpenAL refuses to change the buffer of a source that is playing, so the stop comes first.
  // Detaching the buffer is what lets it be deleted later.
  alSourceStop(voice.id);
  alSourcei(voice.id, AL_BUFFER, 0);
  voice.playback.reset();
}

void Mixer::Play(const Sound& sound) {
  if (const auto voice = std::ranges::find(voices, sound.playback, &Voice::playback); voice != voices.end()) {
    // A voice already under way is not moved to the playback's position, since seeking in every
    // frame would disturb the sound.
    Shape(voice->id, sound);
    return;
  }
  // ReleaseVoices has left one for every sound.
  Voice& voice = *std::ranges::find_if(voices, [](const Voice& each) { return !each.playback; });
  voice.playback = sound.playback;
  alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferOf(sound.playback->clip)));
  // The offset applies to the attached buffer, so it follows it. A sound that had lost its voice
  // for 3 s comes back 3 s further on at normal pitch.
  alSourcef(voice.id, AL_SEC_OFFSET, static_cast<float>(sound.playback->position));
  Shape(voice.id, sound);
  alSourcePlay(voice.id);
}

void Mixer::Shape(ALuint voice, const Sound& sound) const {
  const AudioSource& source = *sound.source;
  alSourcei(voice, AL_LOOPING, sound.playback->loop);
  // The sound's `loudness` is not used here because it includes the distance, which OpenAL applies
  // by itself and would then count twice.
  alSourcef(voice, AL_GAIN, std::min(source.volume * sound.playback->volume, 1.0f));
  alSourcef(voice, AL_PITCH, source.pitch);

  // A flat sound is one that sits on the listener.
  const Vec3 position = source.positional ? Mirrored(source.Owner().Position()) : Vec3{0};
  const Vec3 velocity = Mirrored(sound.velocity);
  alSourcei(voice, AL_SOURCE_RELATIVE, !source.positional);
  alSource3f(voice, AL_POSITION, position.x, position.y, position.z);
  alSource3f(voice, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
  // Without a factor the velocity has no effect, so a flat sound keeps its pitch however its
  // object moves.
  alSourcef(voice, AL_DOPPLER_FACTOR, source.positional ? std::clamp(source.dopplerLevel, 0.0f, 1.0f) : 0);
  alSourcef(voice, AL_REFERENCE_DISTANCE, source.minDistance);
  // Keeps the range from turning inside out: 5 and 3 become 5 and 5.
  alSourcef(voice, AL_MAX_DISTANCE, std::max(source.minDistance, source.maxDistance));

  const bool filtered = source.highPassCutoff > 0 || source.lowPassCutoff > 0;
  if (filtered) {
    alFilterf(filter, AL_BANDPASS_GAINLF,
              HighPassGain(source.highPassCutoff / kBassHz, source.highPassResonance));
    // A low-pass at 2500 Hz has a ratio of 5000 / 2500 = 2, which leaves about 0.24 of the treble.
    // The test also avoids dividing by a cut-off of 0.
    alFilterf(filter, AL_BANDPASS_GAINHF,
              source.lowPassCutoff > 0 ? StopBandGain(kTrebleHz / source.lowPassCutoff) : 1);
  }
  const ALint filterInUse = filtered ? static_cast<ALint>(filter) : AL_FILTER_NULL;
  const ALint slotInUse = echoing && source.positional ? static_cast<ALint>(reverbSlot) : AL_EFFECTSLOT_NULL;
  // The voice takes the filter's gains as they are now, so they must be set before this.
  alSourcei(voice, AL_DIRECT_FILTER, filterInUse);
  // The send to the echo needs the filter as well, or the echo would carry the unfiltered sound.
  alSource3i(voice, AL_AUXILIARY_SEND_FILTER, slotInUse, 0, filterInUse);
}

ALuint Mixer::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  // A clip not seen before gets an entry of 0, which is no valid buffer name. The map orders clips
  // by ownership, so an entry keeps its place after its clip is gone, and a new clip at the same
  // address does not match it.
  ALuint& buffer = buffers[clip];
  if (buffer == 0) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
  }
  return buffer;
}

void Mixer::DropUnusedBuffers() {
  // A voice keeps its clip alive, so the buffer of one that is gone is not in use.
  std::erase_if(buffers, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    alDeleteBuffers(1, &entry.second);
    return true;
  });
}

void Mixer::Record(Seconds elapsed) {
  const size_t start = recording.size();
  // A frame of 1/60 s gives 735 stereo samples.
  const auto count = static_cast<ALCsizei>(std::lround(elapsed * Audio::kLoopbackSampleRate));
  recording.resize(start + count);
  alcRenderSamplesSOFT(device, recording.data() + start, count);
}

}  // namespace kb
