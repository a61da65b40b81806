/*
 * Turns a written score into one audio clip. Perform first counts the bars of its sections, since
 * the mix is given its length at the start, then lets the instruments that a section names play
 * over its chords. Play reads a pattern, asks the instrument's voicing which notes a symbol means,
 * and passes them to Strike, which renders a note once and mixes it in wherever it recurs. Finish
 * moves the mix out, so it must be the last call on a Performance.
 */
#include "art/sound/music.h"

#include <cmath>
#include <map>
#include <string>

#include "art/sound/synth.h"
#include "engine/assets/assets.h"

namespace kb {
namespace {

using namespace synth;

constexpr int kStepsInBar = 16;
// Indexed by the digit in a lead pattern, so it needs ten entries: '0' is note 67, a G, '2' is the
// C above it and '9' is 88.
constexpr int kLeadScale[] = {67, 69, 72, 74, 76, 79, 81, 84, 86, 88};
// Added to a note's held time so that the closing fade of Shaped, 0.02 s long, falls after the
// hold and does not shorten it.
constexpr Seconds kRelease = 0.06f;

using Chord = std::vector<int>;

Samples Kick(int, Seconds) { return Shaped(Glide(0.22f, 125, 34), 0.002f, 0.08f); }
// The decay follows the held time, so dashes let the hat ring longer: one step at tempo 120 lasts
// 0.125 s and gives a decay of 0.02 s.
Samples Hat(int, Seconds length) {
  return Shaped(Filtered(Noise(0.3f), {Pass::kHigh, 7500}), 0.001f, 0.16f * length);
}

Samples Snare(int, Seconds) {
  Samples snare = Shaped(Filtered(Noise(0.3f, 2), {Pass::kBand, 2400, 0.6f}), 0.001f, 0.055f);
  Add(snare, Shaped(Glide(0.12f, 220, 150), 0.001f, 0.035f), 0.5f);
  return snare;
}

Samples Bass(int note, Seconds length) {
  return Struck(Pitch(note), length, {{1, 1, 0.7f}, {2, 0.55f, 0.3f}, {3, 0.3f, 0.13f}, {4, 0.15f, 0.08f}});
}

/// An electric piano: one sine bends another, less and less as the note fades.
Samples Keys(int note, Seconds length) {
  const Hertz pitch = Pitch(note);
  const auto tine = [&](double t) { return Sine(pitch * t + 0.22f / (1 + 5 * t) * Sine(pitch * t)); };
  return Shaped(Render(length + kRelease, tine), 0.006f, 0.9f);
}

Samples Lead(int note, Seconds length) {
  const Hertz pitch = Pitch(note);
  const auto voice = [&](double t) {
    // A vibrato of 5.5 Hz that deepens over the first 0.4 s to 0.12 of a turn, so short notes stay
    // almost straight.
    const double phase = pitch * t + std::min(t, 0.4) * 0.3 * Sine(5.5 * t);
    return Sine(phase + 0.16f / (1 + 6 * t) * Sine(2 * phase));
  };
  return Shaped(Render(length + kRelease, voice), 0.008f, 0.45f);
}

/// The notes that a pattern's symbol stands for; none if the instrument does not know it.
using Voicing = Chord (*)(char symbol, const Chord& chord);

// An empty chord means an unknown symbol, so the drums return a placeholder note 0, which their
// sounds ignore.
Chord Hit(char symbol, const Chord&) { return symbol == 'x' || symbol == 'o' ? Chord{0} : Chord{}; }
Chord Upper(char symbol, const Chord& chord) {
  return Hit(symbol, chord).empty() ? Chord{} : Chord(chord.begin() + 1, chord.end());
}
// Over a chord whose bass is 36, '5' gives 43 and '8' gives 48.
Chord Root(char symbol, const Chord& chord) {
  if (symbol == '5' || symbol == '8') return {chord[0] + (symbol == '5' ? 7 : 12)};
  return Hit(symbol, chord).empty() ? Chord{} : Chord{chord[0]};
}
Chord Step(char symbol, const Chord&) {
  return std::isdigit(symbol) ? Chord{kLeadScale[symbol - '0']} : Chord{};
}

struct Instrument {
  // Also the key under which a section holds this instrument's pattern.
  const char* name;
  Samples (*sound)(int note, Seconds length);
  Voicing voicing;
  float level;
  float echo;  // The level of a repeat, three sixteenths later.
};

constexpr Instrument kBand[] = {
    {"kick", Kick, Hit, 0.8f, 0},   {"snare", Snare, Hit, 0.6f, 0},     {"hat", Hat, Hit, 0.2f, 0},
    {"bass", Bass, Root, 0.42f, 0}, {"keys", Keys, Upper, 0.13f, 0.2f}, {"lead", Lead, Step, 0.27f, 0.3f},
};

class Performance {
 public:
  // A beat has four steps, so tempo 120 makes a step 0.125 s and a bar 2 s. Members are
  // initialised in the order they are declared: stepTime must stay ahead of length, and length
  // ahead of mix.
  Performance(const AssetValue& score, int bars, bool looping)
      : stepTime(60.0f / 4 / score["tempo"].Float(40, 240)),
        swing(score["swing"].Float(0, 0.5f)),
        looping(looping),
        length(Count(stepTime * kStepsInBar * bars)),
        mix(length) {}

  void Play(const Instrument& instrument, const AssetValue& part, const std::vector<Chord>& chords,
            int firstBar) {
    std::string pattern = part.Text();
    // Spaces must go before the length is checked and before steps are used as positions.
    std::erase(pattern, ' ');
    if (pattern.empty() || pattern.size() % kStepsInBar != 0)
      part.Fail("must be whole bars of sixteen steps");
    for (size_t step = 0; step < chords.size() * kStepsInBar; ++step) {
      const size_t at = step % pattern.size();
      if (pattern[at] == '.' || pattern[at] == '-') continue;
      // Counts the symbol and the dashes after it: "x--." holds for 3 steps. A hold stops at the
      // end of the pattern and does not run on into its repeat.
      const int held = std::min(pattern.find_first_not_of('-', at + 1), pattern.size()) - at;
      const Chord notes = instrument.voicing(pattern[at], chords[step / kStepsInBar]);
      if (notes.empty()) part.Fail("has a symbol that this instrument cannot play");
      // With a swing of 0.2, step 1 starts at 1.2 steps and step 2 on time. The held length is
      // unchanged.
      const Seconds start = (firstBar * kStepsInBar + step + step % 2 * swing) * stepTime;
      for (const int note : notes) Strike(instrument, note, held, pattern[at] == 'o' ? 0.5f : 1, start);
    }
  }

  AudioClip Finish() { return Clip(Driven(std::move(mix), 2.5f), 0.75f); }

 private:
  void Strike(const Instrument& instrument, int note, int held, float force, Seconds start) {
    // The force is left out of the key because it is applied only in mixing. Keying by address
    // works because the instruments live in the constant kBand.
    Samples& sound = rehearsed[{&instrument, note, held}];
    if (sound.empty()) {
      sound = instrument.sound(note, held * stepTime);
      // The echo is added from a copy, since Add resizes and writes its first argument while
      // reading the second.
      if (instrument.echo > 0) Add(sound, Samples(sound), instrument.echo, 3 * stepTime);
    }
    // AddToLoop keeps the length fixed, as a seamless loop needs; Add lengthens the mix for notes
    // that ring past the last bar.
    if (looping) {
      AddToLoop(mix, sound, instrument.level * force, start);
    } else {
      Add(mix, sound, instrument.level * force, start);
    }
  }

  Seconds stepTime;
  float swing;   // The part of a step by which every second one is late.
  bool looping;  // Whether what rings on past the end comes round to the beginning, or is cut.
  size_t length;
  Samples mix;
  std::map<std::tuple<const Instrument*, int, int>, Samples> rehearsed;  // A tune repeats its notes.
};

std::vector<Chord> ReadChords(const AssetValue& section) {
  std::vector<Chord> chords;
  for (const AssetValue& entry : section["chords"].Items()) {
    Chord& chord = chords.emplace_back();
    for (const AssetValue& note : entry.Items()) chord.push_back(static_cast<int>(note.Float(24, 96)));
    // Root plays the first note and Upper the rest, so with fewer than two Upper would have
    // nothing to play.
    if (chord.size() < 2) entry.Fail("needs a bass note and at least one more");
  }
  return chords;
}

AudioClip Perform(const AssetValue& score, const std::vector<AssetValue>& sections, bool looping) {
  int bars = 0;
  for (const AssetValue& section : sections) bars += std::ssize(ReadChords(section));
  Performance performance(score, bars, looping);
  int bar = 0;
  for (const AssetValue& section : sections) {
    const std::vector<Chord> chords = ReadChords(section);
    for (const Instrument& instrument : kBand) {
      if (section.Has(instrument.name)) performance.Play(instrument, section[instrument.name], chords, bar);
    }
    bar += std::ssize(chords);
  }
  return performance.Finish();
}

}  // namespace

AudioClip MakeTune(const AssetValue& score) { return Perform(score, score["sections"].Items(), true); }

AudioClip MakeIntro(const AssetValue& score) { return Perform(score, score["intro"].Items(), false); }

}  // namespace kb
