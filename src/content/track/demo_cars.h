// The test track's own cars, which no career owns, and the wheels that can be tried on there.
#pragma once

#include <span>
#include <string>

#include "engine/math/color.h"

namespace kb {
class Object;
class Resources;
class Vexa_CarControllerV30;
}  // namespace kb

namespace kb::track {

/// What is on it is left out of mirrors, which would otherwise double the cost of a frame.
inline constexpr int kUnmirroredLayer = 12;

struct DemoCar {
  enum class Extra { kNone, kLiftKit, kLayeredSound, kPlainLayeredSound };

  const char* name;
  const char* body;  ///< The id of the car whose shape it has.
  Color paint;
  Extra extra = Extra::kNone;

  std::string Path() const { return std::string("DemoCars/") + name; }
};

std::span<const DemoCar> DemoCars();
Vexa_CarControllerV30& WireDemoCar(Object& root, const DemoCar& demo);

/// Their templates, and the wheel catalogue.
void DefineDemoCars(Resources& resources);
/// Leaves two of them beside the start, for whoever walks up to them.
void ParkDemoCars();

}  // namespace kb::track
