/*
 * Turns a map's plan, read from its JSON asset, into road models, a sky and a skyline, and puts
 * them to three uses: the generator that the race drives on, a still picture and a standing
 * backdrop. DressSegment makes one model for each stretch of a segment, with materials shared by
 * name. For the race these models are made once, kept in SegmentArt and placed anew in each copy
 * of a segment. The race scales metres by kUnitsPerMetre, while the picture and the backdrop stay
 * in metres.
 */
#include "content/race/race_map.h"

#include "art/race/landscape.h"
#include "art/race/race_textures.h"
#include "art/shapes.h"
#include "art/textures.h"
#include "content/race/race_setup.h"
#include "content/scenery/model.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/render/still.h"
#include "engine/scene/world.h"
#include "race/effects/backdrops.h"
#include "race/road/level_generator.h"

namespace kb::race {
namespace {

// Metres. Traffic appears 250 ahead, deep in the fog.
constexpr float kFogStart = 40;
constexpr float kFogEnd = 380;
// Beyond this the sun casts no shadows, and the traffic cars have only their contact patches to
// ground them.
constexpr float kShadowDistance = 55;
constexpr float kEdgeX = 7.15f;  // Too near the outer lanes for the car to slip by on the shoulder.

using SegmentModels = std::vector<Model>;  // One for each stretch.

// Reads the asset anew at each call, so a caller that needs several things from a plan should keep
// it.
MapPlan LoadPlan(const std::string& key) { return ReadMapPlan(AssetValue::Load("race/" + key + ".json")); }

// The name alone is the key. Whichever function makes a name first decides its material, and a
// different one passed later under that name is ignored.
std::shared_ptr<Material> Shared(std::string_view name, Material (*make)()) {
  return World::Current().resources.LoadOrMake<Material>(
      fmt::format("Materials/Race/{}", name), [make] { return std::make_shared<Material>(make()); });
}

Material RoadPaint() {
  Material paint;
  paint.decal = true;
  return paint;
}

Material LightPools() {
  Material pools = Unlit(Blend::kAdditive);
  // As a decal the glow lies on the road's surface, and being additive it can brighten that
  // surface but not darken it.
  pools.decal = true;
  return pools;
}

Material TowerWalls() {
  Material walls = Textured(MakeTowerWindows(false));
  walls.emission = Color::Hex(0xD0D0D0);
  // A second drawing of the same windows serves as the emission, so that the lit ones glow apart
  // from the walls.
  walls.emissionTexture = std::make_shared<Texture>(MakeTowerWindows(true));
  return walls;
}

/// Adds a part in the material of the same name, which all maps share.
void AddPart(Model& model, const std::string& name, MeshData mesh, Material (*make)(),
             Shadow shadow = Shadow::kNone) {
  // An empty mesh adds no part at all, so a map without towers, for one, has no "Towers" to find.
  if (!mesh.indices.empty())
    model.Add(name, std::make_shared<Mesh>(std::move(mesh)), Shared(name, make), shadow);
}

SegmentModels DressSegment(const MapPlan& plan, int index) {
  const auto plain = [] { return Matt(); };
  SegmentModels models;
  // Taken by plain reference because the meshes are moved out of each stretch, which is not used
  // again.
  for (Stretch& stretch : MakeSegment(plan, index)) {
    Model& model = models.emplace_back();
    AddPart(model, "Road", MakeRoadSurface(), [] { return Textured(MakeLaneAsphalt()); });
    AddPart(model, "Markings", MakeRoadMarkings(plan.edgeLine), RoadPaint);
    // The sea joins the ground before the ground is moved away, so both are drawn as one part in
    // one material.
    if (plan.sea) stretch.ground.Append(MakeSea(*plan.sea));
    AddPart(model, "Ground", std::move(stretch.ground), plain);
    AddPart(model, "Distant", std::move(stretch.distant), plain);
    // The only part that casts shadows; the others keep AddPart's default of none.
    AddPart(model, "Nearby", std::move(stretch.nearby.solid), plain, Shadow::kCast);
    AddPart(model, "Lights", std::move(stretch.nearby.lights), [] { return Unlit(); });
    AddPart(model, "Pools", std::move(stretch.nearby.pools), LightPools);
    AddPart(model, "Glazing", std::move(stretch.nearby.glazing), [] { return Textured(MakeFacadeSheet()); });
    AddPart(model, "Towers", std::move(stretch.nearby.towers), TowerWalls);
  }
  return models;
}

Model DressSkyline(const MapPlan& plan) {
  Material haze = Unlit(Blend::kAlpha);
  // Without this the fog would dim the skyline, which already has its own haze through alpha.
  haze.fog = false;
  Model skyline;
  skyline.Add("Skyline", MakeSkyline(plan.skyline), haze, Shadow::kNone);
  return skyline;
}

/// `scale` is the length of a metre in the scene.
void SetUpSky(Sky& sky, const MapPlan& plan, float scale) {
  // Only the three distances below are scaled; hour, heading and clouds mean the same at any
  // scale.
  sky.hour = plan.hour;
  sky.noonHeading = plan.noonHeading;
  sky.cloudCover = plan.cloudCover;
  sky.fogStart = kFogStart * scale;
  sky.fogEnd = kFogEnd * scale;
  sky.shadowDistance = kShadowDistance * scale;
}

void ShowSegment(Object& segment, const SegmentModels& models) {
  // Offsets are in metres along the road, so the segment's own scale has to bring them to scene
  // units where the race needs it.
  for (size_t i = 0; i < models.size(); ++i)
    models[i].ShowOn(segment.AddChild("Stretch").SetLocalPosition(kForward * (i * kStretchLength)));
}

void BuildSegment(Object& object, const SegmentModels& models) {
  ShowSegment(object.SetLocalScale(Vec3(kUnitsPerMetre)), models);
  auto& segment = object.Add<RoadSegment>();
  // Needs the stretches to be in place already, at least one of them, each with its "Road" part.
  // With a single stretch both references name the same renderer.
  segment.firstRenderer = object.Children().front()->Find("Road")->Get<MeshRenderer>();
  segment.lastRenderer = object.Children().back()->Find("Road")->Get<MeshRenderer>();
}

/// Owns the art of a map's segments, so that its memory goes with the scene.
struct SegmentArt : Component {
  std::vector<SegmentModels> segments;
};

Object& AddMarker(Object& map, std::string name, float metres) {
  return map.AddChild(std::move(name)).SetLocalPosition(kRight * (metres * kUnitsPerMetre));
}

}  // namespace

void BuildMap(Object& map, const std::string& key) {
  World& world = World::Current();
  const MapPlan plan = LoadPlan(key);
  SetUpSky(map.Add<Sky>(), plan, kUnitsPerMetre);
  // The skyline goes on the scene's fog backdrop if there is one, and a scene without it gets a
  // map with no skyline.
  if (auto* backdrop = world.FindComponent<FogSkylineMovement>())
    DressSkyline(plan).ShowOn(backdrop->Owner().SetLocalScale(Vec3(kUnitsPerMetre)));

  auto& generator = map.Add<LevelGenerator>();
  const Ref<SegmentArt> art = map.Add<SegmentArt>();
  for (int i = 0; i < std::ssize(plan.segments); ++i) {
    // Paths count from 1 while the plan counts from 0: the first segment of a map ends in "_1".
    const std::string path = fmt::format("Race/Segments/{}_{}", key, i + 1);
    art->segments.push_back(DressSegment(plan, i));
    // Holds the owner of the art and an index, not the address of an element, because adding the
    // next segment may move the list in memory. The template runs later, whenever a segment is
    // copied.
    world.resources.DefineTemplate(path,
                                   [art, i](Object& object) { BuildSegment(object, art->segments[i]); });
    generator.segments.push_back({path, plan.segments[i].weight});
  }
  // Spreads the lanes evenly about the middle of the road. With four lanes, for example, they lie
  // at -1.5, -0.5, 0.5 and 1.5 lane widths.
  for (int lane = 0; lane < kLaneCount; ++lane)
    generator.routes.push_back(
        AddMarker(map, "Lane", (lane - (kLaneCount - 1) / 2.0f) * kLaneWidth).Add<Route>());
  generator.boundLeftPoint = AddMarker(map, "LeftEdge", -kEdgeX);
  generator.boundRightPoint = AddMarker(map, "RightEdge", kEdgeX);
}

std::string MapTitle(const std::string& key) { return LoadPlan(key).name; }

std::shared_ptr<Texture> MapPicture(const std::string& key, ivec2 size) {
  // The key is captured by value, so the drawing does not depend on the caller's string still
  // being there.
  return Texture::OfStill(size.x, size.y, [key] {
    const MapPlan plan = LoadPlan(key);
    const auto sky = std::make_shared<Sky>();
    SetUpSky(*sky, plan, 1);
    Still still{.eye = {-2, 4.5f, 45}, .focus = {0, 7, 100}, .fieldOfView = 50, .sky = sky};
    const SegmentModels models = DressSegment(plan, 0);
    for (size_t i = 0; i < models.size(); ++i)
      models[i].PoseIn(still, shape::Place(kForward * (i * kStretchLength)));
    // Placed at the eye, so that the skyline surrounds the viewer and not the road's origin.
    DressSkyline(plan).PoseIn(still, shape::Place(still.eye));
    return still;
  });
}

// Shows only the first segment, with no generator, lanes or edges, so the road neither grows nor
// moves.
void BuildMapBackdrop(const std::string& key) {
  const MapPlan plan = LoadPlan(key);
  Object& backdrop = NewObject("Backdrop");
  SetUpSky(backdrop.Add<Sky>(), plan, 1);
  ShowSegment(backdrop, DressSegment(plan, 0));
  DressSkyline(plan).ShowOn(backdrop);
}

}  // namespace kb::race
