/*
 * Builds props by appending geometry to one mesh for each coat, a pair of finish and reach. Use
 * sets the coat, and the shape calls add to that mesh until Use is called again; Pool and Halo go
 * straight to the glow meshes instead. The shapes either write vertices through Quad and Triangle
 * or pass a ready mesh to Add. Include merges a finished prop into another, coat by coat.
 */
#include "art/world/prop.h"

#include "art/shapes.h"

namespace kb::outdoors {

using shape::Place;

Prop& Prop::Use(Finish finish, Reach reach) {
  coat = {finish, reach};
  return *this;
}

void Prop::Add(const MeshData& mesh, const Mat4& transform, Color color) {
  meshes[coat].Append(mesh, transform, color);
}

void Prop::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Rect uv) {
  MeshData& mesh = meshes[coat];
  // Crossing the diagonals still gives a normal when two neighbouring corners coincide. Clockwise
  // corners make it point at the viewer.
  const Vec3 normal = glm::normalize(glm::cross(c - a, d - b));
  // Read before the insert, since the indices count from the quad's own first vertex.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), {{a, normal, uv.min, color},
                                             {b, normal, {uv.max.x, uv.min.y}, color},
                                             {c, normal, uv.max, color},
                                             {d, normal, {uv.min.x, uv.max.y}, color}});
  mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Prop::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  MeshData& mesh = meshes[coat];
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  for (const Vec3& corner : {a, b, c}) {
    // The index goes in before the vertex, while the size is still that vertex's number.
    mesh.indices.push_back(mesh.vertices.size());
    mesh.vertices.push_back({corner, normal, Vec2(0), color});
  }
}

void Prop::Board(Vec3 centre, Vec2 size, Rect uv, Color color) {
  Add(shape::Panel(centre, kRight * size.x, kUp * size.y, uv.min, uv.max), Mat4(1), color);
}

void Prop::Box(Vec3 centre, Vec3 size, Color color, Vec3 euler) {
  static const MeshData cube = shape::Box(Vec3(1));
  Add(cube, Place(centre, euler, size), color);
}

void Prop::Block(Vec3 foot, Vec3 size, Color color, Rect uv) {
  const Vec3 x = kRight * (size.x / 2), z = kForward * (size.z / 2), up = kUp * size.y;
  const Vec3 corners[] = {foot - x - z, foot + x - z, foot + x + z, foot - x + z};
  for (int i = 0; i < 4; ++i) {
    const Vec3 left = corners[i], right = corners[(i + 1) % 4];
    Quad(left + up, right + up, right, left, color, uv);
  }
  // Both ends of the uv are the same point, so the top shows one spot of the sheet and not a
  // stretched wall.
  Quad(corners[3] + up, corners[2] + up, corners[1] + up, corners[0] + up, color, {uv.min, uv.min});
}

void Prop::Roof(Vec3 foot, Vec3 size, Color color, Color gable) {
  const Vec3 ridge = foot + kUp * size.y;
  for (const float side : {-1.f, 1.f}) {
    // The sign flips x and z together, which is a half turn and not a mirroring, so the corners
    // stay clockwise on both passes.
    const Vec3 x = kRight * (side * size.x / 2), z = kForward * (side * size.z / 2);
    Quad(ridge - x, ridge + x, foot + x - z, foot - x - z, color);
    Triangle(ridge + x, foot + x + z, foot + x - z, gable);
  }
}

void Prop::Beam(Vec3 from, Vec3 to, float thickness, Color color) {
  const Vec3 along = glm::normalize(to - from);
  // Near the vertical, up and the bar are almost parallel and their cross product vanishes, so
  // forward stands in. The two ends must differ, or there is no direction to normalise.
  const Vec3 side = glm::normalize(glm::cross(std::abs(along.y) > 0.99f ? kForward : kUp, along));
  const Vec3 x = side * (thickness / 2), y = glm::cross(along, x);
  const Vec3 corners[] = {x + y, y - x, -x - y, x - y};
  for (int i = 0; i < 4; ++i) {
    const Vec3 a = corners[i], b = corners[(i + 1) % 4];
    Quad(from + a, from + b, to + b, to + a, color);
  }
}

void Prop::Turn(Vec3 foot, const std::vector<Vec2>& profile, int sides, Color color) {
  Add(shape::Lathe(profile, sides), Place(foot), color);
}

void Prop::Pool(Vec3 centre, float radius, Color color, Reach reach) {
  // Keeps the light just above the ground, as two faces in one plane would flicker.
  constexpr float kLift = 0.03f;
  const MeshData pool = shape::Panel(centre + kUp * kLift, kRight * (2 * radius), kForward * (2 * radius));
  meshes[{Finish::kGlow, reach}].Append(pool, Mat4(1), color);
}

void Prop::Halo(Vec3 centre, float radius, Color color, Reach reach) {
  // Two upright panels crossed at right angles, so the haze does not vanish when one is seen edge
  // on.
  for (const Vec3& across : {kRight, kForward}) {
    const MeshData halo = shape::Panel(centre, across * (2 * radius), kUp * (2 * radius));
    meshes[{Finish::kGlow, reach}].Append(halo, Mat4(1), color);
  }
}

void Prop::Include(const Prop& other, Vec3 position, Degrees yaw, float scale) {
  const Mat4 transform = Place(position, {0, yaw, 0}, Vec3(scale));
  // The other prop must not be this one, because its lists are read while these grow.
  for (const auto& [otherCoat, mesh] : other.meshes) meshes[otherCoat].Append(mesh, transform);
  for (const Solid& solid : other.solids)
    solids.push_back({transform * Vec4(solid.centre, 1), solid.size * scale, solid.yaw + yaw});
  for (const Rotor& rotor : other.rotors)
    rotors.push_back({rotor.meshes, transform * Vec4(rotor.hub, 1), rotor.yaw + yaw, rotor.speed});
  deck.Append(other.deck, transform);
}

}  // namespace kb::outdoors
