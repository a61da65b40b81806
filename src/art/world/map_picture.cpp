#include "art/world/map_picture.h"

namespace kb::outdoors {
namespace {

constexpr Color kShallows = Color::Hex(0x3FB4C9), kSurf = Color::Hex(0xD9F3F2), kShade = Color::Hex(0x1B2A4A);
constexpr float kShelf = 55, kSurfWidth = 5;  // Metres from the coast.
constexpr Vec3 kToSun{-0.5f, 0.7f, 0.5f};
constexpr float kShadowDrop = 1.6f;  // Metres that a shadow's edge falls for each that it runs south.

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The colour and height of the highest thing at each pixel.
class Sheet {
 public:
  Sheet(const Land& land, int side)
      : picture(side, side),
        heights(side * side, Land::kSeaLevel),
        metresPerPixel(2 * Land::kHalfSize / side) {
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const Vec2 place = (Vec2(x + 0.5f, -y - 0.5f) * metresPerPixel) + Vec2(-1, 1) * Land::kHalfSize;
        const float out = -land.Between(place).inland;
        // The open sea takes over before the edge, so that the picture has no visible border.
        const float spare = Land::kHalfSize - std::max(std::abs(place.x), std::abs(place.y));
        const Color water = Lerp(kSurf, kShallows, Clamp01(out / kSurfWidth));
        picture.Set(x, y, Lerp(water, kMapSea, Clamp01(std::max(out / kShelf, 1 - spare / kShelf))));
      }
    }
  }

  void Paint(const Vertex& a, const Vertex& b, const Vertex& c, Color tint) {
    const Vec2 p = PixelOf(a), q = PixelOf(b), r = PixelOf(c);
    const float area = Cross(q - p, r - p);
    if (area <= 0) return;  // A wall or an underside.
    const ivec2 first = glm::max(ivec2(glm::ceil(glm::min(p, glm::min(q, r)))), 0);
    const ivec2 last = glm::min(ivec2(glm::floor(glm::max(p, glm::max(q, r)))), picture.width - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 at(x, y);
        const Vec3 share = Vec3{Cross(q - at, r - at), Cross(r - at, p - at), Cross(p - at, q - at)} / area;
        const float height = glm::dot(share, Vec3{a.position.y, b.position.y, c.position.y});
        float& top = heights[y * picture.width + x];
        if (std::min({share.x, share.y, share.z}) < 0 || height < top) continue;
        top = height;
        const Vec3 normal = share.x * a.normal + share.y * b.normal + share.z * c.normal;
        const float light = 0.5f + 0.7f * std::max(glm::dot(normal, kToSun), 0.f);
        const Vec4 color =
            light * tint.ToVec4() *
            (share.x * a.color.ToVec4() + share.y * b.color.ToVec4() + share.z * c.color.ToVec4());
        picture.Set(x, y, {color.r, color.g, color.b});
      }
    }
  }

  /// Each pixel hands the height of its shadow on to its neighbour in the south-east.
  void CastShadows() {
    const int side = picture.width;
    for (int y = 1; y < side; ++y) {
      for (int x = 1; x < side; ++x) {
        const float shadow = heights[(y - 1) * side + x - 1] - kShadowDrop * metresPerPixel;
        float& top = heights[y * side + x];
        if (shadow <= top) continue;
        picture.Set(x, y, Lerp(picture.Get(x, y), kShade, 0.45f * Clamp01((shadow - top) / 2)));
        top = shadow;
      }
    }
  }

  Bitmap picture;

 private:
  /// Whole numbers are the middles of pixels.
  Vec2 PixelOf(const Vertex& vertex) const {
    return (Vec2{vertex.position.x, -vertex.position.z} + Land::kHalfSize) / metresPerPixel - 0.5f;
  }

  std::vector<float> heights;
  float metresPerPixel;
};

}  // namespace

Bitmap MakeMapPicture(const Land& land, std::span<const MapLayer> layers, int side) {
  Sheet sheet(land, side);
  for (const auto& [mesh, tint] : layers) {
    const auto corner = [mesh](size_t i) -> const Vertex& { return mesh->vertices[mesh->indices[i]]; };
    for (size_t i = 0; i < mesh->indices.size(); i += 3)
      sheet.Paint(corner(i), corner(i + 1), corner(i + 2), tint);
  }
  sheet.CastShadows();
  return std::move(sheet.picture);
}

}  // namespace kb::outdoors
