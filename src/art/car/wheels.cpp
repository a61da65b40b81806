#include "art/car/wheels.h"

#include <stdexcept>

#include "art/shapes.h"

namespace kb {
namespace {

using shape::Lathe;
using shape::Place;

constexpr int kSegments = 20;
constexpr float kRimRadius = 0.25f;  // Metres, before it is scaled to its tyre.
constexpr float kFace = kTyreWidth / 2;
constexpr Color kRubber = Color::Hex(0x2A2C31);
// Lighter than the black trim round the arches and under the bumpers, so that a tyre reads against it.
constexpr Color kTread = Color::Hex(0x45484F);
constexpr Color kShade = Color::Hex(0x0C0D10);

/// Wheels are turned on the lathe face up, then laid on their side.
Mat4 FaceOut() { return Place(Vec3(0), {0, 0, 90}); }

/// Lengths are metres; a width or a spread is measured from the spoke's middle line.
struct RimStyle {
  int spokes;
  float hubWidth;
  float tipWidth;
  float fork = 0;   ///< Above 0, each spoke is a pair whose tips are spread by this much.
  float sweep = 0;  ///< How far the tips trail behind the roots.
  float lip = 0.02f;
  float hub = 0.055f;
};
constexpr RimStyle kRimStyles[] = {
    {.spokes = 5, .hubWidth = 0.014f, .tipWidth = 0.009f, .fork = 0.034f},
    {.spokes = 6, .hubWidth = 0.03f, .tipWidth = 0.036f, .lip = 0.05f, .hub = 0.1f},
    {.spokes = 5, .hubWidth = 0.036f, .tipWidth = 0.02f},
    {.spokes = 12, .hubWidth = 0.008f, .tipWidth = 0.011f, .hub = 0.07f},
    {.spokes = 3, .hubWidth = 0.045f, .tipWidth = 0.06f, .sweep = 0.03f, .lip = 0.03f},
    {.spokes = 8, .hubWidth = 0.006f, .tipWidth = 0.006f, .fork = 0.075f, .lip = 0.045f},
    {.spokes = 9, .hubWidth = 0.011f, .tipWidth = 0.022f, .sweep = 0.1f},
    {.spokes = 7, .hubWidth = 0.011f, .tipWidth = 0.007f, .fork = 0.05f, .lip = 0.014f}};
constexpr float kRimScales[] = {1.21f, 1.17f, 1.09f, 1, 0.9f, 0.8f, 0.75f};

std::size_t IndexOf(std::span<const std::string_view> ids, std::string_view id) {
  const auto found = std::ranges::find(ids, id);
  if (found == ids.end()) throw std::invalid_argument(fmt::format("there is no rim or tyre \"{}\"", id));
  return found - ids.begin();
}

/// A bar from the hub out to the lip, dished towards the hub. Its tip is `sideways` off the straight line.
MeshData Spoke(const RimStyle& style, float sideways) {
  const auto section = [](Vec3 centre, float width) {
    return std::vector<Vec3>{centre + Vec3(-width - 0.004f, -0.035f, 0), centre + Vec3(-width, 0, 0),
                             centre + Vec3(width, 0, 0), centre + Vec3(width + 0.004f, -0.035f, 0)};
  };
  const float reach = kRimRadius - style.lip + 0.008f;
  const Vec3 tip(sideways, kFace - 0.008f, std::sqrt(reach * reach - sideways * sideways));
  const Vec3 root(sideways * 0.2f, kFace - 0.026f, 0.03f);
  return shape::Faceted(shape::Loft({section(tip, style.tipWidth), section(root, style.hubWidth)}, false));
}

}  // namespace

float RimScaleFor(std::string_view tyreId) { return kRimScales[IndexOf(kTyreIds, tyreId)]; }

MeshData MakeRim(std::string_view rimId) {
  const RimStyle& style = kRimStyles[IndexOf(kRimIds, rimId)];
  const float well = kRimRadius - style.lip;
  MeshData rim;
  rim.Append(
      Lathe({{kRimRadius + 0.003f, kFace - 0.012f}, {kRimRadius - 0.008f, kFace}, {well, kFace - 0.014f}},
            kSegments),
      FaceOut());
  rim.Append(
      Lathe({{well + 0.004f, kFace - 0.014f}, {well - 0.02f, kFace - 0.1f}, {0, kFace - 0.1f}}, kSegments),
      FaceOut(), kShade);
  rim.Append(Lathe({{0.165f, kFace - 0.075f}, {0, kFace - 0.075f}}, 14), FaceOut(), Color::Hex(0x5E626A));
  rim.Append(
      Lathe({{style.hub + 0.01f, kFace - 0.045f}, {style.hub, kFace - 0.016f}, {0, kFace - 0.012f}}, 10),
      FaceOut());
  rim.Append(Lathe({{0.026f, kFace - 0.01f}, {0, kFace - 0.008f}}, 8), FaceOut(), kRubber);
  for (int i = 0; i < style.spokes; ++i) {
    const Mat4 turned = FaceOut() * Place(Vec3(0), {0, 360.f * i / style.spokes, 0});
    rim.Append(Spoke(style, style.sweep + style.fork), turned);
    if (style.fork > 0) rim.Append(Spoke(style, style.sweep - style.fork), turned);
  }
  return rim;
}

MeshData MakeTyre(std::string_view tyreId) {
  const float bead = kRimRadius * RimScaleFor(tyreId);
  const float wall = kTyreRadius - bead;
  const Vec2 shoulder(kTyreRadius, kFace - 0.03f - 0.1f * wall);
  // A groove round the middle of the tread, which is what shows of a tyre from behind. It takes the place of
  // a rounded inner edge, which hardly shows, so that the tyre costs no more triangles.
  constexpr float kGroove = 0.008f;
  MeshData tyre = Lathe({{0, -kFace},
                         {shoulder.x, -shoulder.y},
                         {kTyreRadius - kGroove, 0},
                         shoulder,
                         {kTyreRadius - 0.3f * wall, kFace + 0.04f * wall},
                         {bead - 0.004f, kFace - 0.01f}},
                        kSegments);
  for (Vertex& vertex : tyre.vertices) {
    const bool inGroove = std::abs(vertex.position.y) < 0.01f;
    vertex.color = inGroove ? kShade : vertex.position.y > shoulder.y ? kRubber : kTread;
  }
  MeshData upright;
  upright.Append(tyre, FaceOut());
  return upright;
}

MeshData MakeCaliper() {
  MeshData caliper;
  caliper.Append(shape::Box({0.036f, 0.16f, 0.07f}), Place({0.066f - kFace, 0.045f, -0.15f}, {17, 0, 0}));
  return caliper;
}

MeshData MakeSimpleWheel() {
  constexpr int kSides = 10;
  constexpr float kRim = 0.64f * kTyreRadius;
  const Mat4 faceOut = FaceOut() * Place(Vec3(0), {0, 90, 0});  // Stands on a corner, which touches the road.
  MeshData wheel;
  wheel.Append(
      Lathe({{0, -kFace}, {kTyreRadius, -kFace}, {kTyreRadius, kFace - 0.02f}, {kRim, kFace}}, kSides),
      faceOut, kTread);
  MeshData cover = Lathe({{kRim, kFace}, {0, kFace - 0.04f}}, kSides);
  for (Vertex& vertex : cover.vertices)
    vertex.color = Color::Hex(vertex.position.y < kFace ? 0x565B66 : 0xC4C9D2);
  wheel.Append(cover, faceOut);
  return wheel;
}

}  // namespace kb
