// The few tools that every sound is made with: tones, noise, filters and a mixer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace kb::synth {

inline constexpr int kRate = 32000;  ///< Samples a second.
inline constexpr float kTurn = 6.2831853f;

using Hertz = float;
using Samples = std::vector<float>;

inline int Count(Seconds length) { return static_cast<int>(length * kRate); }
/// Note 69 is the A of 440 Hz, and each step a semitone.
Hertz Pitch(int note);
/// The sine of a phase given in turns.
float Sine(double turns);

/// `at(t)` for every moment of `length`.
Samples Render(Seconds length, auto at) {
  Samples samples(Count(length));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = at(static_cast<double>(i) / kRate);
  return samples;
}

Samples Noise(Seconds length, std::uint64_t seed = 1);
/// A sine that glides from one pitch to another by equal intervals.
Samples Glide(Seconds length, Hertz from, Hertz to);

/// One sine in a struck sound.
struct Partial {
  float ratio = 1;  ///< To the sound's pitch.
  float level = 1;
  Seconds decay = 0.2f;  ///< To about a third.
};
/// A bell, a bar or a plucked string, according to its partials.
Samples Struck(Hertz pitch, Seconds length, const std::vector<Partial>& partials);

/// Rises over `attack`, then dies away, reaching silence at the very end.
Samples Shaped(Samples samples, Seconds attack, Seconds decay);

enum class Pass { kLow, kBand, kHigh };
struct Filter {
  Pass pass = Pass::kLow;
  Hertz cutoff = 1000;
  float resonance = 0.7f;
  Hertz finalCutoff = 0;  ///< Above 0, the cut-off sweeps to this.
};
Samples Filtered(Samples samples, const Filter& filter);
/// For a loop: the filter starts as it will end, so that no click is made at the join.
Samples FilteredLoop(const Samples& samples, const Filter& filter);

/// Adds `sound` at `start`, lengthening the mix if need be.
void Add(Samples& mix, const Samples& sound, float level = 1, Seconds start = 0);
/// Adds `sound` at `start`; what runs over the end comes round to the beginning.
void AddToLoop(Samples& loop, const Samples& sound, float level = 1, Seconds start = 0);

/// Scaled so that its loudest sample is `peak`.
Samples Normalised(Samples samples, float peak = 1);
/// Rounds off the peaks, as an overloaded amplifier does; 1 is mild and 5 fierce.
Samples Driven(Samples samples, float drive);
AudioClip Clip(Samples samples, float peak);

}  // namespace kb::synth
