// The open world's traffic, from assets/world/traffic.json.
#pragma once

#include "engine/scene/object.h"

namespace kb::outdoors {

/// A new object that holds the lanes.
Object& BuildTrafficManager();
/// The template "Misc/TrafficSpawner".
void BuildTrafficSpawner(Object& root);
/// A car of the traffic's kinds that stands still, and is solid. Any `index` will do.
void BuildParkedCar(Object& car, size_t index);

}  // namespace kb::outdoors
