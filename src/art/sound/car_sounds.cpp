#include <cmath>

#include "art/sound/sounds.h"
#include "art/sound/synth.h"
#include "engine/math/random.h"

namespace kb::sound {
namespace {

using namespace synth;

// Steady tones in a loop are whole numbers of hertz, so that they meet themselves at the join.
constexpr Seconds kLoop = 2;

// No two cylinders fire quite alike, and that unevenness is an engine's growl.
constexpr float kCylinderStrength[] = {1.0f, 0.72f, 0.9f, 0.66f, 0.96f, 0.78f};
constexpr float kCylinderLateness[] = {0.0f, 0.06f, 0.01f, 0.09f, 0.03f, 0.05f};  // Of the gap between two.

struct Exhaust {
  Hertz firing = 0;  // Pulses a second; a multiple of 3 fits all six cylinders evenly in the loop.
  float rasp = 0;    // The share of noise in each pulse.
  float drive = 1;
  Hertz muffler = 0;
};

/// One firing: a thump, the ring of the pipe and a puff of gas.
Samples Pulse(float rasp, std::uint64_t seed) {
  static const Samples ring =
      Struck(92, 0.07f, {{1, 1, 0.016f}, {2.3f, 0.8f, 0.012f}, {4.9f, 0.5f, 0.008f}, {8.6f, 0.25f, 0.006f}});
  Samples pulse = ring;
  Add(pulse, Shaped(Filtered(Noise(0.04f, seed), {Pass::kBand, 1300, 0.8f}), 0.001f, 0.004f), rasp);
  return pulse;
}

Samples Running(const Exhaust& exhaust) {
  Random random(7);
  Samples loop(Count(kLoop));
  for (int i = 0; i < exhaust.firing * kLoop; ++i) {
    AddToLoop(loop, Pulse(exhaust.rasp, i), kCylinderStrength[i % 6] * random.Range(0.9f, 1.1f),
              (i + kCylinderLateness[i % 6] + random.Range(0, 0.015f)) / exhaust.firing);
  }
  loop = FilteredLoop(Driven(std::move(loop), exhaust.drive), {Pass::kLow, exhaust.muffler});
  return FilteredLoop(loop, {Pass::kHigh, 30});
}

Samples Hiss(const Filter& filter, std::uint64_t seed = 1) {
  return Normalised(FilteredLoop(Noise(kLoop, seed), filter));
}

/// Each sample of `sound` grows or shrinks with a slow random wave.
Samples Gusting(Samples sound, Hertz rate, float depth) {
  const Samples gusts = Hiss({Pass::kBand, rate, 1}, 99);
  for (size_t i = 0; i < sound.size(); ++i) sound[i] *= 1 + depth * gusts[i % gusts.size()];
  return sound;
}

Samples Reed(Hertz pitch) {
  return Render(kLoop, [&](double t) { return std::tanh(4 * Sine(pitch * t) + 1.2f) - 0.2f; });
}

}  // namespace

AudioClip EngineOn() {
  return Clip(Running({.firing = 108, .rasp = 1.6f, .drive = 2.6f, .muffler = 2400}), 0.42f);
}
AudioClip EngineOff() {
  return Clip(Running({.firing = 108, .rasp = 0.7f, .drive = 1, .muffler = 750}), 0.3f);
}
AudioClip EngineIdle() {
  return Clip(Running({.firing = 45, .rasp = 0.8f, .drive = 1.4f, .muffler = 650}), 0.3f);
}

AudioClip EngineStart() {
  Samples sound =
      Shaped(Render(0.6f, [](double t) { return Sine(410 * t + 0.7f * Sine(9 * t)); }), 0.03f, 0.6f);
  sound = Normalised(std::move(sound), 0.12f);
  int count = 0;
  // The starter turns it slowly; then it catches, flares and settles.
  for (Seconds at = 0.02f; at < 1.7f; ++count) {
    const Seconds alive = at - 0.5f;
    const float flare = alive < 0 ? 0 : alive / 0.22f * std::exp(1 - alive / 0.22f);
    Add(sound, Pulse(1.2f, count), kCylinderStrength[count % 6] * (0.5f + 0.5f * flare), at);
    at += 1 / (alive < 0 ? 11 : 42 + 85 * flare);
  }
  return Clip(Shaped(Filtered(Driven(sound, 2), {Pass::kLow, 1600}), 0.01f, 1.1f), 0.45f);
}

AudioClip Reverse() {
  return Clip(
      Render(kLoop, [](double t) { return Sine(620 * t + 0.1f * Sine(31 * t)) + 0.3f * Sine(1240 * t); }),
      0.07f);
}

AudioClip Wind() {
  Samples wind = Hiss({Pass::kLow, 380});
  Add(wind, Hiss({Pass::kBand, 1100, 0.8f}, 2), 0.3f);
  return Clip(Gusting(wind, 1.5f, 0.25f), 0.4f);
}

AudioClip Brake() {
  Samples squeak = Hiss({Pass::kBand, 2700, 60});
  Add(squeak, Hiss({Pass::kBand, 900, 1}, 2), 0.6f);
  return Clip(squeak, 0.12f);
}

AudioClip Skid() {
  const Samples waver = Hiss({Pass::kBand, 9, 0.8f}, 5);
  size_t i = 0;
  Samples squeal = Render(kLoop, [&](double t) {
    const double phase = 860 * t + 0.9f * waver[i++];
    return Sine(phase) + 0.35f * Sine(2 * phase) + 0.5f * Sine(1.25 * phase);
  });
  squeal = Gusting(Normalised(squeal), 23, 0.6f);
  Add(squeal, Hiss({Pass::kBand, 1000, 5}), 0.9f);
  Add(squeal, Hiss({Pass::kBand, 350, 0.8f}, 3), 0.7f);
  return Clip(squeal, 0.33f);
}

AudioClip Offroad() {
  Samples gravel = Gusting(Hiss({Pass::kBand, 1700, 0.7f}), 45, 1.6f);
  Add(gravel, Gusting(Hiss({Pass::kLow, 140}, 2), 9, 0.6f), 2.2f);
  return Clip(gravel, 0.4f);
}

AudioClip Turbo() {
  Samples whistle = Hiss({Pass::kBand, 2300, 90});
  Add(whistle, Hiss({Pass::kBand, 3000, 1.5f}, 2), 0.25f);
  return Clip(whistle, 0.1f);
}

AudioClip Booster() {
  Samples jet = Gusting(Hiss({Pass::kLow, 260}), 28, 0.7f);
  Add(jet, Hiss({Pass::kBand, 2100, 0.9f}, 2), 0.45f);
  return Clip(jet, 0.4f);
}

AudioClip Horn() {
  Samples horn = Reed(392);
  Add(horn, Reed(494));
  return Clip(FilteredLoop(horn, {Pass::kBand, 1100, 0.6f}), 0.35f);
}

AudioClip RimScrape() {
  Samples scrape = Hiss({Pass::kBand, 3100, 12});
  Add(scrape, Hiss({Pass::kBand, 1850, 18}, 2));
  Add(scrape, Hiss({Pass::kBand, 600, 1}, 3));
  return Clip(Gusting(scrape, 17, 0.9f), 0.28f);
}

AudioClip Alarm() {
  return Clip(Render(kLoop, [](double t) { return Sine(900 * t + 16 * Sine(2.5 * t)); }), 0.16f);
}

AudioClip Indicator() {
  return Clip(Struck(1500, 0.08f, {{1, 1, 0.006f}, {0.41f, 0.7f, 0.012f}, {2.2f, 0.4f, 0.003f}}), 0.25f);
}

}  // namespace kb::sound
