/*
 * Fills a Dressing's meshes with placed shapes, and looks props up by name across the three lists.
 */
#include "art/race/roadside.h"

#include "art/shapes.h"

namespace kb::race {

using shape::Place;

void Dressing::Append(const Dressing& other, const Mat4& transform) {
  // A mesh added to Dressing has to be listed here too, or it is lost when props are combined.
  for (MeshData Dressing::*layer :
       {&Dressing::solid, &Dressing::lights, &Dressing::pools, &Dressing::glazing, &Dressing::towers}) {
    if (!(other.*layer).indices.empty()) (this->*layer).Append(other.*layer, transform);
  }
}

void Dressing::Box(Vec3 size, Vec3 centre, Color color, Vec3 euler) {
  solid.Append(shape::Box(size), Place(centre, euler), color);
}

void Dressing::Bar(Vec3 from, Vec3 to, float thickness, Color color) {
  const Vec3 along = to - from;
  // The up direction mustn't be parallel to the bar, so a nearly upright one uses kForward. The
  // two ends must differ, as a zero length can't be normalised.
  const Quat turn = LookRotation(along, std::abs(glm::normalize(along).y) > 0.99f ? kForward : kUp);
  for (const Vec3& side : {kRight, kUp, -kRight, -kUp}) {
    // `out` is a full thickness long, so halving the sum below puts each face half a thickness
    // from the axis.
    const Vec3 out = turn * side * thickness;
    solid.Append(shape::Panel((from + to + out) / 2.0f, glm::cross(out, glm::normalize(along)), along),
                 Mat4(1), color);
  }
}

void Dressing::Add(const MeshData& mesh, Vec3 position, Color color, Vec3 scale) {
  solid.Append(mesh, Place(position, Vec3(0), scale), color);
}

const RoadsideProp* FindProp(std::string_view name) {
  for (const std::span<const RoadsideProp> list : {RoadFurniture(), Nature(), Landmarks()}) {
    if (const auto found = std::ranges::find(list, name, &RoadsideProp::name); found != list.end())
      return &*found;
  }
  return nullptr;
}

Color AnyOf(Random& random, std::initializer_list<std::uint32_t> colours) {
  return Color::Hex(colours.begin()[random.Int(0, colours.size())]);
}

}  // namespace kb::race
