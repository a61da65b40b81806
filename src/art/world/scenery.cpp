#include "art/world/scenery.h"

namespace kb::outdoors {
namespace {

/// Metres. Level things have so few triangles that a draw call costs more than culling them saves.
float CellSize(Coat coat) {
  constexpr float kWholeMap = 1e4f;
  const bool isBulky = coat.finish == Finish::kFacade || coat.finish == Finish::kPlain;
  switch (coat.reach) {
    case Reach::kNear:
      return 45;
    case Reach::kMiddle:
      return isBulky ? 90 : 180;
    case Reach::kLong:
      return 270;
    default:
      return isBulky ? 360 : kWholeMap;
  }
}

}  // namespace

float DrawDistance(Reach reach) {
  constexpr float kDistances[] = {75, 205, 600, 4000};
  return kDistances[static_cast<int>(reach)];
}

bool CastsShadows(Finish finish) { return finish >= Finish::kFacade && finish <= Finish::kPictured; }

void Scenery::Add(Zone zone, const Prop& prop, Vec3 position, Degrees yaw, float scale) {
  Prop placed;
  placed.Include(prop, position, yaw, scale);
  for (const auto& [coat, mesh] : placed.meshes) {
    constexpr float kGridShift = 5400;  // Puts the whole map in one of the largest cells.
    const ivec2 cell = glm::floor((OnMap(mesh.ComputeBounds().Centre()) + kGridShift) / CellSize(coat));
    batches[{zone, coat, cell.x, cell.y}].Append(mesh);
  }
  solids.insert(solids.end(), placed.solids.begin(), placed.solids.end());
  for (Rotor& rotor : placed.rotors) rotors.emplace_back(zone, std::move(rotor));
  deck.Append(placed.deck);
}

}  // namespace kb::outdoors
