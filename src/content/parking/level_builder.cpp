/*
 * Turns a level's description into scene objects under one root. BuildLevel works out the
 * surroundings once and hands their rectangles to the ground, then adds raised roads, the
 * finishing slot and finally the pieces of both the level and the surroundings. Flat areas are
 * laid out on the plan as Rects and Vec2s, and AtHeight turns them into world positions and sizes.
 * The route, and the hurdles met while building pieces, end up in a LevelRoute on the root.
 * BuildLevelSky stands apart, but uses the same noon heading as the lamp test, so sky and lamps
 * agree.
 */
#include "content/parking/level_builder.h"

#include <map>

#include "art/parking/pieces.h"
#include "art/parking/structures.h"
#include "art/shapes.h"
#include "art/textures.h"
#include "content/parking/piece_builder.h"
#include "content/scenery/model.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sky.h"
#include "engine/ui/theme.h"
#include "parking/cameras/cameras.h"
#include "parking/car/parking_car.h"
#include "parking/level/surroundings.h"
#include "parking/objects/machines.h"
#include "parking/objects/slot.h"

namespace kb::Parking {
namespace {

// Below the land, which lies at 0, so that the sea can run in under the coast without the two
// surfaces meeting.
constexpr float kSeaLevel = -0.8f;
constexpr float kSeaReach = 700;
constexpr float kMottleTileSize = 9;
constexpr Color kSea = Color::Hex(0x25A8D6);
constexpr Degrees kNoonHeading = 185;  // The sun stays behind the start, so that the way ahead is lit.

// Shadows are off by default, which suits flat ground; BuildRaisedRoads turns them back on through
// the returned renderer.
MeshRenderer& AddMesh(Object& parent, std::string name, MeshData mesh, std::shared_ptr<Material> material,
                      Color tint = kWhite) {
  auto& renderer = parent.AddChild(std::move(name))
                       .Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
  renderer.tint = tint;
  renderer.castsShadows = false;
  return renderer;
}

std::shared_ptr<Material> GroundMaterial(const std::string& name, Bitmap (*paint)()) {
  return World::Current().resources.LoadOrMake<Material>(
      "Parking/Materials/" + name, [paint] { return std::make_shared<Material>(Textured(paint())); });
}

/// The four strips between two rectangles.
std::array<Rect, 4> Ring(const Rect& inner, const Rect& outer) {
  // The first two strips span the full outer width and so take the corners; the other two fill
  // only the inner height, so nothing overlaps. With inner 0 to 10 and outer -2 to 12, the first
  // covers x -2 to 12 and y -2 to 0, the third x -2 to 0 and y 0 to 10.
  return {Rect{outer.min, {outer.max.x, inner.min.y}}, Rect{{outer.min.x, inner.max.y}, outer.max},
          Rect{{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
          Rect{{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}};
}

// The plan's y becomes the world's z. It serves for sizes too, where `height` is the vertical
// extent.
Vec3 AtHeight(Vec2 point, float height) { return {point.x, height, point.y}; }

void BuildGround(Object& root, const Surroundings& place) {
  constexpr float kKerb = Surroundings::kKerbHeight, kKerbWidth = 0.25f, kDepth = 2;
  const Rect& lot = place.lot;
  const Rect block{lot.min - Surroundings::kPavementWidth, lot.max + Surroundings::kPavementWidth};
  MeshData pavement, kerbs, land, sea;
  for (const Rect& strip : Ring(lot, block)) {
    pavement.Append(shape::Floor(strip.min, strip.max, kKerb, kPavementTileSize));
    // Each pavement strip is also a wall, from the ground up to 2, so the lot is closed on all
    // four sides.
    root.AddChild("Boundary")
        .Add<BoxCollider>(AtHeight(strip.Size(), kDepth), AtHeight(strip.Centre(), kDepth / 2))
        .Owner()
        .tag = kWallTag;
  }
  for (const Rect& rim : {lot, block}) {
    for (const Rect& strip : Ring(rim, {rim.min - kKerbWidth, rim.max + kKerbWidth}))
      parking_art::AddBlock(kerbs, AtHeight(strip.Size(), kDepth),
                            AtHeight(strip.Centre(), kKerb + 0.02f - kDepth), Color::Hex(0xE5E1D9));
  }
  for (const Rect& strip : Ring(block, place.land)) {
    if (!strip.Empty()) land.Append(shape::Floor(strip.min, strip.max, 0, kMottleTileSize));
  }
  // Each strip grows by 3 on every side, so the water continues under the land's edge instead of
  // stopping in line with an edge 0.8 above it.
  for (const Rect& strip : Ring(place.land, {Vec2(-kSeaReach), Vec2(kSeaReach)}))
    sea.Append(shape::Floor(strip.min - 3.f, strip.max + 3.f, kSeaLevel, 2 * kMottleTileSize));

  const auto mottle = GroundMaterial("Mottle", parking_art::MakeMottle),
             paving = GroundMaterial("Paving", MakePavement);
  const bool mottled = place.surface == Surface::kEarth || place.surface == Surface::kWater;
  // The floor drawn is the lot's, but its collider spans the whole block, pavement included, with
  // its upper face at exactly 0.
  AddMesh(root, "Lot", shape::Floor(lot.min, lot.max, 0, mottled ? kMottleTileSize / 2 : kAsphaltTileSize),
          mottled                             ? mottle
          : place.surface == Surface::kPaving ? paving
                                              : AsphaltMaterial(),
          place.surfaceColor)
      .Owner()
      .Add<BoxCollider>(AtHeight(block.Size(), kDepth), AtHeight(block.Centre(), -kDepth / 2));
  AddMesh(root, "Pavement", std::move(pavement), paving, place.pavementColor);
  AddMesh(root, "Kerbs", std::move(kerbs), KitMaterial());
  AddMesh(root, "Land", std::move(land), mottle, place.landColor);
  AddMesh(root, "Sea", std::move(sea), mottle, kSea);
}

/// The embankments under whatever part of the route is off the ground, and the roof decks.
parking_art::RaisedRoad MakeRaisedRoads(const Level& level) {
  constexpr float kShoulder = 0.7f, kLeastHeight = 0.001f;
  parking_art::RaisedRoad roads;
  for (const Leg& lane : Lanes(level.route)) {
    std::vector<parking_art::Crossbar> stretch;
    const auto& points = lane.points;
    // One step past the last point, so that a stretch still open at the end of the lane is
    // finished by the same code. For i = 0, `i - 1` wraps to a huge number, which the bounds test
    // in `raised` turns into false.
    for (size_t i = 0; i <= points.size(); ++i) {
      const auto raised = [&points](size_t at) {
        return at < points.size() && points[at].position.y > kLeastHeight;
      };
      // A point beside a raised one counts as well, so a ramp starts and ends on the ground.
      // Heights 0, 0, 1, 1, 0, 0 keep the four middle points. Points on a lift break the stretch.
      if (i < points.size() && !points[i].onLift && (raised(i - 1) || raised(i) || raised(i + 1))) {
        const Vec2 edge(points[i].width / 2 + kShoulder, 0);
        stretch.insert(lane.reverse ? stretch.begin() : stretch.end(),
                       {points[i].At(-edge), points[i].At(edge)});
        continue;
      }
      // A single crossbar spans no surface, so it is dropped.
      if (stretch.size() > 1) roads.Append(parking_art::MakeRamp(stretch));
      stretch.clear();
    }
  }
  for (const Piece& deck : level.pieces) {
    if (deck.kind->role != Role::kDeck) continue;
    // The deck's height goes into the size of its mesh, so the placement stays at 0; giving it in
    // both would count it twice.
    roads.Append(parking_art::MakeRoofDeck({deck.Size().x, deck.position.y, deck.Size().z}),
                 shape::Place(AtHeight(OnGround(deck.position), 0), ToEuler(deck.rotation)));
  }
  return roads;
}

void BuildRaisedRoads(Object& root, const Level& level) {
  const parking_art::RaisedRoad roads = MakeRaisedRoads(level);
  if (roads.top.indices.empty()) return;
  for (const MeshData* mesh : {&roads.top, &roads.sides}) {
    const bool isTop = mesh == &roads.top;
    MeshRenderer& renderer =
        AddMesh(root, isTop ? "RaisedRoad" : "Embankment", *mesh, isTop ? AsphaltMaterial() : KitMaterial());
    renderer.castsShadows = true;
    std::vector<Vec3> corners;
    corners.reserve(mesh->vertices.size());
    // Vertex order is kept, so the mesh's own indices fit the collider's corners.
    for (const Vertex& vertex : mesh->vertices) corners.push_back(vertex.position);
    renderer.Owner().Add<MeshCollider>(std::move(corners), mesh->indices);
  }
}

std::shared_ptr<Material> SlotMaterial(Color color) {
  auto material = std::make_shared<Material>(Matt(color));
  material->unlit = material->decal = true;
  material->blend = Blend::kAlpha;
  return material;
}

void BuildSlot(Object& root, const Level& level) {
  // A little beyond the middle: the first touch wins, and by then most of the car should be in.
  constexpr float kTriggerDepth = 1.45f;
  constexpr Seconds kSpinTime = 4;
  Object& slot = root.AddChild("Slot").SetPose(level.Slot().position, level.Slot().Rotation());
  slot.tag = "Finish";
  // The trigger changes ends with the direction of the last leg, so it lies beyond the middle
  // whether the car drives or backs in. The route must have at least one leg.
  slot.Add<BoxCollider>(Vec3(0.5f, 1, 0.2f),
                        Vec3(0, 0.6f, level.route.back().reverse ? -kTriggerDepth : kTriggerDepth))
      .isTrigger = true;

  auto& finish = slot.Add<Finish>();
  finish.mesh = AddMesh(slot, "Marking", parking_art::MakeSlotMarking(), SlotMaterial(theme::kAmber));
  finish.mesharrrow = AddMesh(slot, "Pointer", parking_art::MakeSlotPointer(), finish.mesh->material);
  finish.green = SlotMaterial(theme::kGood);
  Object& pointer = finish.mesharrrow->Owner();
  const auto hover = [&pointer](Seconds time) {
    // Where a course ends beside its start, the pointer would otherwise fill the view.
    constexpr float kGone = 5, kWhole = 6.5f;  // Metres from the lens.
    for (const ViewBlend* view : World::Current().Active<ViewBlend>()) {
      const float distance = glm::distance(view->Owner().Position(), pointer.Position());
      // Halfway, at 5.75, the scale is 0.505. If several views are active, the last one decides.
      pointer.SetLocalScale(Vec3(Lerp(0.01f, 1.f, InverseLerp(kGone, kWhole, distance))));
    }
    // Two bobs between 2.0 and 2.4 and one full turn fit in a loop, so it restarts without a jump.
    pointer.SetLocalPosition(kUp * (2.2f + 0.2f * std::sin(4 * kPi * time / kSpinTime)))
        .SetLocalEuler({0, 360 * time / kSpinTime, 0});
  };
  pointer.Add<Animator>().states = {{.name = "Hover", .duration = kSpinTime, .loops = true, .pose = hover}};
}

}  // namespace

void BuildLevel(Object& root, const Level& level) {
  // Has to come before anything else is added to the root, because the spawn point is found as its
  // first child.
  root.AddChild("Spawn").SetPose(level.Start().position, level.Start().Rotation());
  const Surroundings place = Surround(level);
  BuildGround(root, place);
  BuildRaisedRoads(root, level);
  BuildSlot(root, level);

  auto& route = root.Add<LevelRoute>();
  route.route = level.route;
  const bool night = DaylightAt(level.hour, kNoonHeading).night > 0.5f;
  std::map<const PieceKind*, int> counts;
  for (const std::vector<Piece>* pieces : {&level.pieces, &place.pieces}) {
    for (const Piece& piece : *pieces) {
      // The count runs on from the level's pieces into the surroundings: after three of a kind in
      // the first list, the next of that kind gets 3.
      const Object& object = BuildPiece(
          root, piece, {counts[piece.kind]++, place.lot.Contains(OnGround(piece.position)), night});
      if (Hurdle* hurdle = object.Get<Hurdle>()) route.hurdles.emplace_back(hurdle);
    }
  }
}

Sky& BuildLevelSky(float hour) {
  auto& sky = NewObject("Sky").Add<Sky>();
  sky.hour = hour;
  sky.noonHeading = kNoonHeading;
  sky.cloudCover = 0.38f;
  sky.fogStart = 60;
  sky.fogEnd = 600;
  sky.shadowDistance = 38;
  return sky;
}

}  // namespace kb::Parking
