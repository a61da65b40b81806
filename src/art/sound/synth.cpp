/*
 * Makes and processes buffers of float samples. Noise and Glide generate through Render, Struck
 * sums shaped glides, and the processing functions take a buffer and return the changed one, while
 * Add and AddToLoop mix into the caller's buffer. Levels may pass 1 on the way, because Clip
 * rescales the finished sound before it becomes an AudioClip.
 */
#include "art/sound/synth.h"

#include <cassert>
#include <cmath>

#include "engine/math/random.h"

namespace kb::synth {
namespace {

constexpr Seconds kFadeOut = 0.02f;

/// The factor by which a value must change at each sample to go from `from` to `to`.
float StepFactor(float from, float to, size_t count) {
  // Both ends must be above 0. To double over 2 samples, the factor is about 1.414 for each.
  return std::pow(to / from, 1 / static_cast<float>(std::max<size_t>(count, 1)));
}

}  // namespace

Hertz Pitch(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }

// Whole turns are dropped while the phase is still a double, so a long sound keeps its precision
// when narrowed to float.
float Sine(double turns) { return std::sin(kTurn * static_cast<float>(turns - std::floor(turns))); }

Samples Noise(Seconds length, std::uint64_t seed) {
  Random random(seed);
  return Render(length, [&](double) { return random.Range(-1, 1); });
}

Samples Glide(Seconds length, Hertz from, Hertz to) {
  const float factor = StepFactor(from, to, Count(length));
  double phase = 0, pitch = from;
  // The phase is summed sample by sample, so a changing pitch never makes the wave jump.
  return Render(length, [&](double) { return Sine(phase += (pitch *= factor) / kRate); });
}

Samples Struck(Hertz pitch, Seconds length, const std::vector<Partial>& partials) {
  Samples sound;
  for (const Partial& partial : partials) {
    const Hertz frequency = pitch * partial.ratio;
    // Nothing above half the sample rate can be represented; it would fold back as a false lower
    // tone. The limit here is 14400 Hz.
    if (frequency > 0.45f * kRate) continue;
    const Seconds heard = std::min(length, 6 * partial.decay);
    Add(sound, Shaped(Glide(heard, frequency, frequency), 0.003f, partial.decay), partial.level);
  }
  return sound;
}

Samples Shaped(Samples samples, Seconds attack, Seconds decay) {
  // The multiplier for one sample; after `decay` seconds the level is 1/e, about 0.37.
  const float fall = std::exp(-1 / (decay * kRate));
  const float count = static_cast<float>(samples.size());
  float level = 1, index = 0;
  for (float& sample : samples) {
    // The attack must be above 0, or the first sample would be 0 divided by 0. The decay waits
    // until the rise is complete.
    const float rise = std::min(index / (attack * kRate), 1.0f);
    if (rise >= 1) level *= fall;
    // Incrementing the index here makes the last sample's factor exactly 0.
    sample *= rise * level * std::min((count - ++index) / (kFadeOut * kRate), 1.0f);
  }
  return samples;
}

// A state-variable filter, which stays stable while its cut-off moves.
Samples Filtered(Samples samples, const Filter& filter) {
  const auto gainAt = [](Hertz cutoff) { return std::tan(kTurn / 2 * cutoff / kRate); };
  const float damping = 1 / filter.resonance;
  float gain = gainAt(filter.cutoff), first = 0, second = 0;
  const float sweep =
      filter.finalCutoff > 0 ? StepFactor(gain, gainAt(filter.finalCutoff), samples.size()) : 1;
  for (float& sample : samples) {
    const float high = (sample - (damping + gain) * first - second) / (1 + gain * (gain + damping));
    const float band = gain * high + first;
    const float low = gain * band + second;
    first = gain * high + band;
    second = gain * band + low;
    // Scaling by the damping keeps the band's peak at 1 whatever the resonance.
    sample = filter.pass == Pass::kLow ? low : filter.pass == Pass::kBand ? band * damping : high;
    gain *= sweep;
  }
  return samples;
}

Samples FilteredLoop(const Samples& samples, const Filter& filter) {
  // Up to a quarter of a second from the loop's end is filtered first and then dropped, which
  // settles the filter's state for the join.
  const auto leadIn = std::min<std::ptrdiff_t>(std::ssize(samples), kRate / 4);
  Samples longer(samples.end() - leadIn, samples.end());
  longer.insert(longer.end(), samples.begin(), samples.end());
  longer = Filtered(std::move(longer), filter);
  return {longer.begin() + leadIn, longer.end()};
}

void Add(Samples& mix, const Samples& sound, float level, Seconds start) {
  // With this room made, AddToLoop has nothing to wrap round.
  mix.resize(std::max(mix.size(), Count(start) + sound.size()));
  AddToLoop(mix, sound, level, start);
}

void AddToLoop(Samples& loop, const Samples& sound, float level, Seconds start) {
  if (loop.empty()) return;
  size_t at = Count(start) % loop.size();
  for (const float sample : sound) {
    loop[at] += sample * level;
    if (++at == loop.size()) at = 0;
  }
}

Samples Normalised(Samples samples, float peak) {
  // Keeps a silent buffer from dividing by zero.
  float loudest = 1e-6f;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples) sample *= peak / loudest;
  return samples;
}

Samples Driven(Samples samples, float drive) {
  samples = Normalised(std::move(samples), drive);
  // Bends peaks towards 1 without reaching it: a drive of 1 peaks at 0.71, and 5 at 0.98.
  for (float& sample : samples) sample /= std::sqrt(1 + sample * sample);
  return samples;
}

AudioClip Clip(Samples samples, float peak) {
  samples = Normalised(std::move(samples), peak * AudioClip::kFullScale);
  assert(peak <= 1 && std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }));
  return {kRate, {samples.begin(), samples.end()}};
}

}  // namespace kb::synth
