/*
 * Builds sound clips by layering: a thud of falling pitch, a burst of filtered noise, and ringing
 * clanks, alone or scattered as debris. A public function typically starts a buffer with one
 * layer, mixes in others with Add at a level and a start time, and hands the result to Clip, which
 * sets the final peak. Levels inside a function therefore matter only relative to one another.
 * Layers mixed before a call to Driven are squashed together; those added after it keep their own
 * shape.
 */
#include "art/sound/sounds.h"
#include "art/sound/synth.h"
#include "engine/math/random.h"

namespace kb::sound {
namespace {

using namespace synth;

// The pitch falls from 1.6 to 0.5 times the one given while the level dies away: Thud(80, 0.06f)
// drops from 128 to 40 Hz in 0.3 s. Five decays leave under a hundredth of the level, so the end
// is not heard as a cut.
Samples Thud(Hertz pitch, Seconds decay) {
  return Shaped(Glide(5 * decay, 1.6f * pitch, 0.5f * pitch), 0.002f, decay);
}

// The decay starts only once the attack is over, hence a length of the attack plus five decays.
// Normalising last makes the caller's level hold however little noise the filter lets through.
Samples Burst(const Filter& filter, Seconds decay, Seconds attack = 0.002f, std::uint64_t seed = 1) {
  return Normalised(Shaped(Filtered(Noise(attack + 5 * decay, seed), filter), attack, decay));
}

// The upper partials are not whole multiples of the pitch, which makes this ring like metal rather
// than a clear note.
Samples Clank(Hertz pitch, Seconds decay) {
  return Struck(pitch, 5 * decay, {{1, 1, decay}, {1.59f, 0.7f, 0.8f * decay}, {2.73f, 0.5f, 0.5f * decay}});
}

/// Pieces that land one after another, ever more softly.
Samples Debris(int count, Seconds span, Hertz lowest, Hertz highest, std::uint64_t seed) {
  Random random(seed);
  Samples debris;
  for (int i = 0; i < count; ++i) {
    // Squaring the draw crowds the pieces towards the beginning: 0.5 lands a quarter of the way
    // through the span, at level 0.6.
    const float when = random.Value();
    Add(debris, Clank(random.Range(lowest, highest), random.Range(0.01f, 0.035f)), 1.1f - when,
        span * when * when);
  }
  return Normalised(debris);
}

}  // namespace

AudioClip GearShift(int variant) {
  // A higher variant is deeper and slower: variant 2 has size 1.24, so its thud is near 105 Hz and
  // comes after 62 ms.
  const float size = 1 + 0.12f * static_cast<float>(variant);
  Samples shift = Burst({Pass::kBand, 1500 / size, 2}, 0.012f);
  Add(shift, Thud(130 / size, 0.03f), 1.2f, 0.05f * size);
  Add(shift, Clank(700 / size, 0.015f), 0.3f, 0.05f * size);
  return Clip(shift, 0.22f);
}

AudioClip Crash(int variant) {
  const float size = 0.8f + 0.2f * static_cast<float>(variant);
  Samples crash = Thud(85 / size, 0.09f * size);
  Add(crash, Burst({Pass::kLow, 3500, 0.7f, 300}, 0.11f * size, 0.002f, variant), 0.9f);
  Add(crash, Debris(14, 0.2f * size, 180, 750, variant), 0.8f);
  crash = Driven(crash, 2.5f);
  // Added after the drive, so these high, thin pieces are not crushed by the thud. Variant 0 asks
  // for no pieces and adds nothing audible.
  Add(crash, Debris(6 * variant, 0.6f * size, 2400, 5200, variant + 10), 0.16f, 0.04f);
  return Clip(crash, 0.65f);
}

AudioClip Bump() {
  Samples bump = Thud(80, 0.06f);
  Add(bump, Burst({Pass::kLow, 600}, 0.04f), 0.5f);
  return Clip(bump, 0.5f);
}

AudioClip Blowout() { return Clip(Burst({Pass::kBand, 5200, 2.5f, 1900}, 0.11f, 0.012f), 0.25f); }

AudioClip BoosterStart() {
  Samples start = Burst({Pass::kBand, 500, 1.2f, 5000}, 0.22f, 0.06f);
  Add(start, Thud(70, 0.12f), 0.9f);
  return Clip(start, 0.45f);
}

AudioClip Backfire() {
  Samples pop = Thud(120, 0.025f);
  Add(pop, Burst({Pass::kLow, 1800}, 0.02f));
  Samples pops = Driven(pop, 3);
  // The repeat after 90 ms uses the undriven pop, so it is softer in tone as well as in level.
  Add(pops, pop, 0.3f, 0.09f);
  return Clip(pops, 0.22f);
}

AudioClip Explosion() {
  Samples blast = Burst({Pass::kLow, 2600, 0.8f, 70}, 0.42f);
  Add(blast, Thud(55, 0.3f), 0.9f);
  blast = Driven(blast, 3);
  Add(blast, Debris(18, 1.4f, 300, 1800, 3), 0.12f, 0.25f);
  return Clip(blast, 0.75f);
}

AudioClip Splash() {
  Random random(4);
  Samples splash = Burst({Pass::kBand, 2600, 0.6f, 700}, 0.25f, 0.02f);
  Add(splash, Thud(90, 0.08f), 0.7f);
  for (int i = 0; i < 16; ++i) {
    const Hertz bubble = random.Range(300, 900);
    Add(splash, Shaped(Glide(0.08f, bubble, 1.8f * bubble), 0.005f, 0.025f), 0.15f, random.Range(0.15f, 1));
  }
  return Clip(splash, 0.55f);
}

AudioClip Smash() {
  Samples smash = Burst({Pass::kBand, 900, 0.7f}, 0.05f);
  Add(smash, Thud(140, 0.04f), 0.7f);
  Add(smash, Debris(12, 0.45f, 350, 1300, 8), 0.6f);
  return Clip(smash, 0.5f);
}

AudioClip Whoosh() { return Clip(Burst({Pass::kBand, 1500, 1.3f, 220}, 0.13f, 0.14f), 0.4f); }

AudioClip Door() {
  Samples door = Thud(75, 0.05f);
  Add(door, Burst({Pass::kLow, 900}, 0.025f), 0.6f);
  Add(door, Clank(1300, 0.01f), 0.2f, 0.03f);
  return Clip(door, 0.45f);
}

AudioClip Wrench() {
  Samples wrench;
  // Fourteen clicks, 28 ms apart, climb from 1150 to 1475 Hz; the last starts at 0.364 s, leaving
  // a short gap before the low clank at 0.46 s.
  for (int i = 0; i < 14; ++i) Add(wrench, Clank(1150.0f + 25 * i, 0.008f), 0.6f, 0.028f * i);
  Add(wrench, Burst({Pass::kBand, 3800, 1.5f}, 0.1f, 0.05f), 0.35f);
  Add(wrench, Clank(620, 0.06f), 0.7f, 0.46f);
  return Clip(wrench, 0.35f);
}

AudioClip Spray() {
  return Clip(Shaped(Filtered(Noise(0.6f), {Pass::kBand, 5600, 1.2f, 4600}), 0.05f, 0.4f), 0.22f);
}

AudioClip Shutter() {
  Samples shutter = Burst({Pass::kBand, 3200, 1.5f}, 0.008f);
  Add(shutter, Burst({Pass::kBand, 1900, 1.5f}, 0.014f), 0.9f, 0.075f);
  return Clip(shutter, 0.45f);
}

AudioClip Cry(int variant) {
  constexpr Seconds kLength = 0.55f;
  const Hertz pitch = 150 + 45.0f * variant;
  // So much drive squares off the sine and gives it many overtones, which the two filters below
  // need to shape a vowel.
  const Samples voice = Driven(Glide(kLength, 1.5f * pitch, pitch), 9);
  // The two lowest resonances of a mouth that opens from "oo" to "ah".
  Samples cry = Filtered(voice, {Pass::kBand, 380, 4, 800});
  Add(cry, Filtered(voice, {Pass::kBand, 800, 5, 1250}), 0.7f);
  return Clip(Shaped(cry, 0.07f, 0.3f), 0.3f);
}

AudioClip GravityLoopUp() { return Clip(Shaped(Glide(1, 70, 330), 0.4f, 0.6f), 0.3f); }

// Whole numbers of hertz, so that a second of it loops.
AudioClip GravityLoop() {
  // The tones at 330 and 333 Hz beat against each other three times a second.
  return Clip(Render(1, [](double t) { return Sine(330 * t) + 0.7f * Sine(333 * t) + Sine(165 * t); }),
              0.15f);
}

AudioClip GravityDown() { return Clip(Shaped(Glide(0.8f, 620, 70), 0.03f, 0.4f), 0.3f); }

}  // namespace kb::sound
