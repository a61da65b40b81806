// The circuit that the computer drivers lap, from assets/track/circuit.json.
#pragma once

#include "art/world/path.h"
#include "art/world/scenery.h"

namespace kb::track {

struct Circuit {
  struct BrakeZone {
    Rect area;
    float speed;  ///< km/h
  };

  static Circuit Load();

  outdoors::Path line;  ///< The middle of the road, from the finish line on.
  float width = 0;      ///< m
  std::vector<BrakeZone> brakeZones;
};

/// Its road, with kerbs and sand outside the bends, bars across each brake zone, and the finish line.
void AddCircuit(outdoors::Scenery& scenery, const Circuit& circuit);

}  // namespace kb::track
