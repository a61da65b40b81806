/*
 * Holds a source's playings and moves them through time. Play and PlayOneShot add to the list, and
 * Advance moves each entry on and erases those that reach their end.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace kb {

void AudioSource::Play() {
  // An empty clip has no length, and wrapping a loop by zero in Advance would give a position that
  // is not a number.
  if (!Live() || !clip || clip->samples.empty()) return;
  const std::shared_ptr<Playback> current = ownPlayback.lock();
  const bool wasPaused = std::exchange(paused, false);
  // The mixer can keep a finished playing alive while it rings out, so a successful lock does not
  // prove that there is something to resume.
  if (wasPaused && current && !current->finished && current->clip == clip) return;
  std::erase(playbacks, current);
  ownPlayback = playbacks.emplace_back(std::make_shared<Playback>(Playback{.clip = clip, .loop = loop}));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
  if (!Live() || !shot || shot->samples.empty()) return;
  playbacks.push_back(std::make_shared<Playback>(Playback{.clip = std::move(shot), .volume = volumeScale}));
}

void AudioSource::Stop() {
  playbacks.clear();
  ownPlayback.reset();
  paused = false;
}

// With nothing playing it stays false, or a later one-shot, which does not clear it, would be
// stuck.
void AudioSource::Pause() { paused = !playbacks.empty(); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Advance(Seconds elapsed) {
  if (paused) return;
  if (const auto own = ownPlayback.lock()) own->loop = loop;
  for (const auto& playback : playbacks) {
    // The first call only marks the playing as begun, so it is first mixed from its very start.
    if (!std::exchange(playback->begun, true)) continue;
    const double length = playback->clip->Length();
    if (pitch > 0) playback->position += elapsed * pitch;
    // In a clip of 2 s, 2.1 wraps to 0.1, which is below the length, so a loop does not finish.
    if (playback->loop) playback->position = std::fmod(playback->position, length);
    playback->finished = playback->position >= length;
  }
  std::erase_if(playbacks, [](const auto& playback) { return playback->finished; });
}

}  // namespace kb
