// Tunes, played from the scores in assets/music/ by a small band: drums, bass, keys and a lead.
#pragma once

#include "engine/audio/audio_clip.h"

namespace kb {

class AssetValue;

/// A score has a `tempo`, a `swing`, and `sections` that are played in order. A section has a chord for each
/// bar, as note numbers with the bass note first, and for each instrument a pattern of sixteenths that
/// repeats: "x" strikes, "o" strikes softly, "." rests and "-" holds. The bass may also play its fifth "5"
/// or its octave "8". The lead's pattern has digits, the steps of a pentatonic scale up from C. Spaces are
/// only for the eye.
///
/// The result loops without a seam. A bad score throws an AssetError.
AudioClip MakeTune(const AssetValue& score);
/// The score's `intro`, sections like the others that are played once before the tune; it ends in silence.
AudioClip MakeIntro(const AssetValue& score);

}  // namespace kb
