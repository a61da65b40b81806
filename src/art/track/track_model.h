// The test track's scenery, made of the open world's finishes and props.
#pragma once

#include "art/world/path.h"
#include "art/world/scenery.h"

namespace kb::track {

inline constexpr Color kSandColor = Color::Hex(0xF3DCA6), kKerbRed = Color::Hex(0xE8453C);

/// Asphalt, grass and sand, with their paint and kerbs. They are only seen: the level ground has no deck.
void AddGround(outdoors::Scenery& scenery);
/// The slope, the ramp, the wall and the barrier.
void AddStructures(outdoors::Scenery& scenery);
/// Lamps, stands, trees and hills, all clear of where a car is meant to go.
void AddSurroundings(outdoors::Scenery& scenery, const outdoors::Path& circuit);

}  // namespace kb::track
