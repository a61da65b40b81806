// The things that stand beside and over the race's road, by the names that the maps use for them.
//
// Each stands on the origin, with the road running along z on its -x side; those that span the road stand on
// its centre line. Lengths are metres.
#pragma once

#include <span>
#include <string_view>

#include "engine/math/random.h"
#include "engine/render/mesh_data.h"

namespace kb::race {

/// One mesh for each material.
struct Dressing {
  MeshData solid;    ///< Coloured by its vertices, like `lights` and `pools`.
  MeshData lights;   ///< Shines by itself.
  MeshData pools;    ///< Light thrown on the road.
  MeshData glazing;  ///< Mapped for MakeFacadeSheet.
  MeshData towers;   ///< Mapped for MakeTowerWindows.

  void Append(const Dressing& other, const Mat4& transform);
  /// Adds a solid box.
  void Box(Vec3 size, Vec3 centre, Color color, Vec3 euler = Vec3(0));
  /// Adds a solid square bar without ends.
  void Bar(Vec3 from, Vec3 to, float thickness, Color color);
  void Add(const MeshData& mesh, Vec3 position, Color color = kWhite, Vec3 scale = Vec3(1));
};

struct RoadsideProp {
  std::string_view name;
  Dressing (*make)(Random&);
};

/// Fences, barriers and galleries are this long, and join end to end.
inline constexpr float kRunLength = 12.5f;

std::span<const RoadsideProp> RoadFurniture();
std::span<const RoadsideProp> Nature();
std::span<const RoadsideProp> Landmarks();

/// From all three lists; null when there is none.
const RoadsideProp* FindProp(std::string_view name);

/// Any one of some colours, written as 0xRRGGBB.
Color AnyOf(Random& random, std::initializer_list<std::uint32_t> colours);

}  // namespace kb::race
