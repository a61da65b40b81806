// The whole world's standing scenery, merged into batches that are few enough to draw and small enough to
// cull.
#pragma once

#include <map>
#include <vector>

#include "art/world/prop.h"

namespace kb::outdoors {

/// The parts of the world that can be shown and hidden separately.
enum class Zone {
  kLand,
  kCity,
  kCityDetails,
  kCountryside,
  kAirport,
  kPort,
  kCityAirportRoad,
  kCityCountrysideRoad,
  kAirportCountrysideRoad,
  kPortCityRoad,
};
/// As the asset files and the scene's objects call them.
inline constexpr const char* kZoneNames[] = {"Land",
                                             "City",
                                             "CityDetails",
                                             "Countryside",
                                             "Airport",
                                             "Port",
                                             "CityAirportRoad",
                                             "CityCountrysideRoad",
                                             "AirportCountrysideRoad",
                                             "PortCityRoad"};

/// Metres from the camera at which meshes of that reach are left out.
float DrawDistance(Reach reach);
/// Level finishes, signs and lights cast none.
bool CastsShadows(Finish finish);

class Scenery {
 public:
  struct Batch {
    Zone zone;
    Coat coat;
    int cellX, cellZ;

    auto operator<=>(const Batch&) const = default;
  };

  std::map<Batch, MeshData> batches;
  std::vector<Solid> solids;
  std::vector<std::pair<Zone, Rotor>> rotors;
  MeshData deck;  ///< Roads, pavements and ramps to drive on.

  void Add(Zone zone, const Prop& prop, Vec3 position = Vec3(0), Degrees yaw = 0, float scale = 1);
};

}  // namespace kb::outdoors
