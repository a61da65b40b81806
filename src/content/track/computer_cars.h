// The test track's computer drivers: those who lap the circuit, and the patrol car of the yard.
#pragma once

#include <memory>

#include "art/track/circuit.h"

namespace kb {
class NavMesh;
}

namespace kb::track {

/// Covers the circuit's field and the yard. Safe to call from any thread.
std::shared_ptr<const NavMesh> BakeNavMesh(const std::vector<outdoors::Solid>& solids);

void BuildComputerCars(const Circuit& circuit, std::shared_ptr<const NavMesh> mesh);

}  // namespace kb::track
