/*
 * Makes pictures of models that are drawn only when needed. ModelPicture stores a texture by name;
 * drawing it poses the pieces and lets Frame place the camera. The car and wheel pictures just
 * choose a name, size, direction and pose.
 */
#include "content/scenery/pictures.h"

#include "content/scenery/model.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

/// Aims at the solid pieces and zooms until they nearly fill the picture.
void Frame(Still& still, Vec3 toViewer, float aspect) {
  constexpr float kDistance = 2.4f;  // In lengths of the subject: far enough not to distort it.
  constexpr float kMargin = 1.16f;
  std::vector<Vec3> points;
  Bounds box;
  for (const Still::Piece& piece : still.pieces) {
    // Glass and the contact shadow don't count: the shadow is wider than the car and would make it
    // smaller in the picture.
    if (piece.material->IsSeeThrough()) continue;
    for (const Vertex& vertex : piece.mesh->Data().vertices)
      box.Include(points.emplace_back(piece.matrix * Vec4(vertex.position, 1)));
  }
  still.eye = box.Centre() + glm::normalize(toViewer) * kDistance * glm::length(box.Size());
  const Quat facing = LookRotation(-toViewer);
  Bounds seen;
  for (const Vec3& point : points) {
    const Vec3 ahead = glm::inverse(facing) * (point - still.eye);
    // Dividing by depth puts each point at z = 1, where x and y give its place in the view. The
    // eye is over two box diagonals from the centre, so no depth comes near zero.
    seen.Include(ahead / ahead.z);
  }
  still.focus = still.eye + facing * seen.Centre();
  // The width may demand more height than the outline has. At 16:9, an outline 0.4 wide and 0.15
  // high needs 0.225, or 0.261 with the margin: about 15 degrees.
  const float height = std::max(seen.Size().y, seen.Size().x / aspect) * kMargin;
  still.fieldOfView = glm::degrees(2 * std::atan(height / 2));
}

}  // namespace

// The name alone is the cache key, so another size or direction needs another name. The lambdas
// hold copies because drawing happens after this returns.
std::shared_ptr<Texture> ModelPicture(const std::string& name, ivec2 size, Vec3 toViewer,
                                      const std::function<void(Still&)>& pose) {
  return World::Current().resources.LoadArt<Texture>("Pictures/" + name, [=] {
    return Texture::OfStill(size.x, size.y, [=] {
      Still still;
      pose(still);
      Frame(still, toViewer, float(size.x) / size.y);
      return still;
    });
  });
}

std::shared_ptr<Texture> CarPicture(std::string_view id, const CarDress& dress) {
  const Color paint = dress.paint.value_or(kClear);
  const std::string name = fmt::format("Cars/{}/{}/{}/{},{},{},{}", id, dress.rim, dress.steering, paint.r,
                                       paint.g, paint.b, paint.a);
  return ModelPicture(name, kCarPictureSize, {-0.8f, 0.24f, 0.85f},
                      [id = std::string(id), dress](Still& still) { PoseCar(still, id, dress); });
}

std::shared_ptr<Texture> WheelPicture(std::string_view rimId, std::string_view tyreId) {
  return ModelPicture(fmt::format("Wheels/{}/{}", rimId, tyreId), kWheelPictureSize, {-1, 0.1f, 0.35f},
                      [rimId = std::string(rimId), tyreId = std::string(tyreId)](Still& still) {
                        LoadWheelModel(rimId, tyreId)->PoseIn(still);
                      });
}

}  // namespace kb
