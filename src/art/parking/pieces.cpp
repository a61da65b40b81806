/*
 * Builds a piece by searching the topics' lists for its name, and holds the box helper that the
 * makers share.
 */
#include "art/parking/pieces.h"

#include "art/shapes.h"

namespace kb::parking_art {

PieceModel MakePiece(std::string_view name, int variant) {
  for (const auto& topic : {ObstacleMakers(), MarkingMakers(), SceneryMakers()}) {
    const auto found = std::ranges::find(topic, name, &PieceMaker::name);
    if (found != topic.end()) return found->make(variant);
  }
  return {};
}

void AddBlock(MeshData& mesh, Vec3 size, Vec3 foot, Color color) {
  // The box is centred on its own middle, so half its height lifts its underside to `foot`.
  mesh.Append(shape::Box(size), shape::Place(foot + kUp * size.y / 2.f), color);
}

}  // namespace kb::parking_art
