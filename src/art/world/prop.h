// Something that stands in the open world, from a bollard to a city block: its meshes, sorted by how they
// are drawn, and what a car can hit. A prop stands on the origin and faces -z.
#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/render/mesh_data.h"

namespace kb::outdoors {

/// The world's materials. All take their colour from the vertices.
enum class Finish {
  kAsphalt,
  kConcrete,
  kPaving,
  kSoil,  ///< Grass, dirt and sand.
  kCrops,
  kRoadPaint,  ///< Lies in the plane of the ground.
  kSea,
  kFacade,  ///< Mapped onto the facade sheet.
  kPlain,
  kGloss,
  kPictured,  ///< Mapped onto the picture sheet.
  kSign,      ///< The same, lit from within.
  kGlow,      ///< Soft added light, at night only.
};
inline constexpr int kFinishCount = static_cast<int>(Finish::kGlow) + 1;

/// From how far a mesh is seen. A far mesh is kept inside the nearer ones, which only add to it.
enum class Reach { kNear, kMiddle, kLong, kFar };

struct Coat {
  Finish finish = Finish::kPlain;
  Reach reach = Reach::kMiddle;

  auto operator<=>(const Coat&) const = default;
};

/// A box that stops cars.
struct Solid {
  Vec3 centre;
  Vec3 size;
  Degrees yaw = 0;
};

/// A part that turns for ever about its own z axis, such as a windmill's sails.
struct Rotor {
  std::map<Coat, MeshData> meshes;
  Vec3 hub;
  Degrees yaw = 0;
  float speed = 0;  ///< Degrees a second.
};

class Prop {
 public:
  std::map<Coat, MeshData> meshes;
  std::vector<Solid> solids;
  std::vector<Rotor> rotors;
  MeshData deck;  ///< Surfaces to drive on.

  /// Chooses the mesh that the calls below add to.
  Prop& Use(Finish finish, Reach reach);

  void Add(const MeshData& mesh, const Mat4& transform = Mat4(1), Color color = kWhite);
  /// Corners run clockwise from the top left, as seen from the front.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Rect uv = {{0, 0}, {1, 1}});
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  /// An upright face round `centre` that looks along -z.
  void Board(Vec3 centre, Vec2 size, Rect uv, Color color = kWhite);
  void Box(Vec3 centre, Vec3 size, Color color, Vec3 euler = Vec3(0));
  /// A box without an underside that stands on `foot`, with `uv` on each wall.
  void Block(Vec3 foot, Vec3 size, Color color, Rect uv = {});
  /// Two slopes over a `size.x` by `size.z` base, with the ridge along x.
  void Roof(Vec3 foot, Vec3 size, Color color, Color gable);
  /// A square bar with open ends.
  void Beam(Vec3 from, Vec3 to, float thickness, Color color);
  /// A profile of (radius, height) points, from the bottom up, turned round the upright through `foot`.
  void Turn(Vec3 foot, const std::vector<Vec2>& profile, int sides, Color color);

  /// Lamp light lying on the ground, and the haze round a lamp. Neither changes the mesh in use.
  void Pool(Vec3 centre, float radius, Color color, Reach reach = Reach::kMiddle);
  void Halo(Vec3 centre, float radius, Color color, Reach reach = Reach::kMiddle);

  void AddSolid(Vec3 foot, Vec3 size) { solids.push_back({foot + kUp * (size.y / 2), size}); }
  /// Adds the whole of another prop.
  void Include(const Prop& other, Vec3 position, Degrees yaw = 0, float scale = 1);

 private:
  Coat coat;
};

/// The same hue, lighter or darker.
constexpr Color Shaded(Color color, float brightness) {
  return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

/// A point of the map, whose y is the world's z, at a height.
inline Vec3 Raised(Vec2 place, float height = 0) { return {place.x, height, place.y}; }
inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }

}  // namespace kb::outdoors
