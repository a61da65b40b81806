/*
 * Makes the interface sounds by playing notes on three struck instruments and a beep. Phrase
 * starts its notes a fixed gap apart and lets them ring over one another; Clip then sets the
 * loudness of the result.
 */
#include "art/sound/sounds.h"
#include "art/sound/synth.h"

namespace kb::sound {
namespace {

using namespace synth;

// Numbered in semitones as Pitch expects, so adding or subtracting kOctave moves a note by
// octaves: kA4 - kOctave is 57, or 220 Hz.
enum Note {
  kC4 = 60,
  kD4 = 62,
  kE4 = 64,
  kF4 = 65,
  kG4 = 67,
  kA4 = 69,
  kC5 = 72,
  kE5 = 76,
  kG5 = 79,
  kA5 = 81
};
constexpr int kOctave = 12;

Samples Wood(int note) { return Struck(Pitch(note), 0.15f, {{1, 1, 0.022f}, {3.9f, 0.2f, 0.006f}}); }
Samples Mallet(int note) {
  return Struck(Pitch(note), 1, {{1, 1, 0.18f}, {2, 0.3f, 0.12f}, {3, 0.12f, 0.07f}, {4, 0.15f, 0.03f}});
}
// Sounds an octave above the note it is given: kC5 is heard at about 1047 Hz.
Samples Chime(int note) {
  return Struck(Pitch(note + kOctave), 0.7f, {{1, 1, 0.12f}, {2.01f, 0.25f, 0.06f}, {2.76f, 0.12f, 0.03f}});
}

// The gap sets only when notes start, not how long they last. A gap of a few hundredths of a
// second or less blurs them into a strummed chord.
Samples Phrase(Samples (*instrument)(int), std::initializer_list<int> notes, Seconds gap) {
  Samples phrase;
  Seconds at = 0;
  for (const int note : notes) {
    Add(phrase, instrument(note), 1, at);
    at += gap;
  }
  return phrase;
}

// With a decay of twice its length, the main tone only falls to about 0.6 before the closing fade
// of Shaped ends it.
Samples Beep(int note, Seconds length) {
  return Struck(Pitch(note), length, {{1, 1, 2 * length}, {2, 0.2f, length}, {3, 0.15f, length}});
}

}  // namespace

AudioClip Click() { return Clip(Wood(kG5), 0.3f); }
AudioClip Back() { return Clip(Phrase(Wood, {kE5, kC5}, 0.045f), 0.28f); }
AudioClip Tick() { return Clip(Wood(kE5 + kOctave), 0.18f); }
AudioClip Denied() { return Clip(Phrase(Wood, {kA4 - kOctave, kF4 - kOctave}, 0.11f), 0.45f); }
AudioClip Notice() { return Clip(Phrase(Mallet, {kG5, kE5}, 0.1f), 0.25f); }
AudioClip Purchase() { return Clip(Phrase(Chime, {kG4, kC5, kG5, kE5}, 0.06f), 0.35f); }
AudioClip Coin() { return Clip(Phrase(Chime, {kE5, kA5}, 0.05f), 0.18f); }
AudioClip Cash() { return Clip(Phrase(Chime, {kC5, kG5}, 0.07f), 0.32f); }
AudioClip Diamond() {
  return Clip(Phrase(Chime, {kE5, kG5, kA5, kC5 + kOctave, kE5 + kOctave}, 0.05f), 0.32f);
}
AudioClip Reward() { return Clip(Phrase(Chime, {kC4, kE4, kG4, kC5, kE5, kG5}, 0.07f), 0.38f); }
AudioClip Repair() { return Clip(Phrase(Mallet, {kG4, kC5, kE5}, 0.08f), 0.35f); }
AudioClip Countdown() { return Clip(Beep(kC5, 0.22f), 0.3f); }
AudioClip Go() { return Clip(Beep(kC5 + kOctave, 0.6f), 0.3f); }
AudioClip Checkpoint() { return Clip(Phrase(Mallet, {kG5, kC5 + kOctave}, 0.08f), 0.38f); }

AudioClip Win() {
  Samples fanfare = Phrase(Mallet, {kG4, kC5, kE5, kG5, kE5}, 0.12f);
  // The tune's last note starts at 0.48 s; this strummed chord answers it at 0.66 s, while that
  // note still rings.
  Add(fanfare, Phrase(Mallet, {kC4, kG4, kE5, kG5, kC5 + kOctave}, 0.012f), 0.7f, 0.66f);
  Add(fanfare, Phrase(Chime, {kC5, kE5, kG5, kC5 + kOctave}, 0.07f), 0.3f, 0.8f);
  return Clip(fanfare, 0.5f);
}

AudioClip Lose() {
  Samples sigh = Phrase(Mallet, {kA4, kF4, kE4}, 0.2f);
  Add(sigh, Phrase(Mallet, {kD4 - kOctave, kA4 - kOctave, kD4}, 0.02f), 0.8f, 0.65f);
  return Clip(sigh, 0.42f);
}

}  // namespace kb::sound
