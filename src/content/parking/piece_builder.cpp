/*
 * Turns one piece of a level into scene objects: BuildPiece places it, shows its meshes, tints it,
 * lights its lamp at night and leaves colliders, tags and behaviour to AddRole. Meshes and
 * materials are kept in the world's resources under names, so pieces of one kind and variant share
 * them. The ordinal that the caller passes picks the variant, the colour and the car model, which
 * makes a row of equal pieces vary in a repeatable way.
 */
#include "content/parking/piece_builder.h"

#include <fmt/format.h>

#include "art/parking/pieces.h"
#include "art/textures.h"
#include "content/scenery/model.h"
#include "content/scenery/simple_car.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "parking/car/parking_car.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/car_side.h"
#include "parking/objects/machines.h"
#include "parking/objects/timed.h"

namespace kb::Parking {
namespace {

constexpr float kLowestObstacle = 0.8f;    // Metres. A kerb must stop the body, or the wheels would climb it.
constexpr float kLiftTriggerAhead = 2.3f;  // Metres from the platform's middle to a car's nose, and a little.

// The name is the whole key. Two different materials under one name would both get whichever was
// made first.
std::shared_ptr<Material> Shared(std::string_view name, Material (*make)()) {
  return World::Current().resources.LoadOrMake<Material>(
      fmt::format("Parking/Materials/{}", name), [make] { return std::make_shared<Material>(make()); });
}

// What pieces of one kind and variant share. The moving model is shown by AddHurdle on its hinged
// part, the still one by BuildPiece on the piece itself.
struct PieceLook {
  Model still, moving;
  std::optional<Vec3> lamp;
};

std::shared_ptr<PieceLook> MakeLook(const PieceKind& kind, int variant) {
  const parking_art::PieceModel art = parking_art::MakePiece(kind.name, variant);
  auto look = std::make_shared<PieceLook>();
  const auto add = [](Model& model, const char* name, const MeshData& mesh,
                      std::shared_ptr<Material> material, Shadow shadow) {
    // Empty meshes are left out, so a piece does not necessarily have a child for each of these
    // names.
    if (!mesh.indices.empty()) model.Add(name, std::make_shared<Mesh>(mesh), std::move(material), shadow);
  };
  // Pieces under 0.3 or over 20 high cast no shadow from their still part. The moving part of a
  // hurdle casts one whatever its height.
  const bool lowOrFar = kind.size.y < 0.3f || kind.size.y > 20;
  add(look->still, "Solid", art.solid, KitMaterial(), lowOrFar ? Shadow::kNone : Shadow::kCast);
  add(look->still, "Glazing", art.glazing, Shared("Glazing", [] { return Textured(MakeFacadeSheet()); }),
      Shadow::kNone);
  add(look->still, "Glowing", art.glowing,
      Shared("Glowing",
             [] {
               Material glow;
               glow.unlit = true;
               return glow;
             }),
      Shadow::kNone);
  add(look->still, "Paint", art.paint,
      Shared("Paint",
             [] {
               Material paint;
               paint.decal = true;
               return paint;
             }),
      Shadow::kNone);
  add(look->moving, "Solid", art.moving, KitMaterial(), Shadow::kCast);
  look->lamp = art.lamp;
  return look;
}

const PieceLook& LookOf(const PieceKind& kind, int ordinal) {
  // Wraps round: with 3 variants, ordinals 1 and 7 both give variant 1 and share one cached look.
  // A kind needs at least one variant.
  const int variant = ordinal % kind.variants;
  return *World::Current().resources.LoadOrMake<PieceLook>(
      fmt::format("Parking/Pieces/{}/{}", kind.name, variant),
      [&kind, variant] { return MakeLook(kind, variant); });
}

Color TintOf(const PieceKind& kind, int ordinal) {
  return kind.colors.empty() ? kWhite : kind.colors[ordinal % kind.colors.size()];
}

// The foot is the middle of the box's underside, so a box 2 high with its foot at the origin is
// centred at height 1 and stands on the ground.
BoxCollider& AddBox(Object& object, const char* tag, Vec3 size, Vec3 foot = Vec3(0)) {
  object.tag = tag;
  return object.Add<BoxCollider>(size, foot + kUp * size.y / 2.f);
}

/// At the size of the player's car.
void AddVehicle(Object& object, const PieceKind& kind, int ordinal) {
  const std::string& id = kind.cars[ordinal % kind.cars.size()];
  ShowSimpleCar(object.AddChild("Model").SetLocalScale(Vec3(Gmanager::kCarScale)), id, TintOf(kind, ordinal));
  const Bounds bounds = SimpleCarBounds(id);
  object.tag = kOtherCarTag;
  // The scale is on the model's child and not on this object, so the collider's size and centre
  // have to be multiplied by it here.
  object.Add<BoxCollider>((bounds.max - bounds.min) * Gmanager::kCarScale,
                          (bounds.max + bounds.min) / 2.f * Gmanager::kCarScale);
}

void AddHurdle(Object& object, const Piece& piece, int ordinal) {
  const PieceKind& kind = *piece.kind;
  // Part turns about the hinge, and the solid inside it is shifted back by the same offset, so at
  // rest it stands where the piece was placed. With the hinge at x = 2, Part's origin is at 2 and
  // the solid at 2 - 2 = 0.
  Object& part = object.AddChild("Hinge").SetLocalPosition(kind.hinge).AddChild("Part");
  Object& solid = part.AddChild("Solid").SetLocalPosition(-kind.hinge);
  if (kind.cars.empty()) {
    LookOf(kind, ordinal).moving.ShowOn(solid);
    AddBox(solid, kWallTag, kind.size);
  } else {
    AddVehicle(solid, kind, ordinal);
  }
  // Kinematic, so the hurdle moves the body and a collision cannot push it out of its path.
  part.Add<RigidBody>().isKinematic = true;
  auto& hurdle = object.Add<Hurdle>();
  hurdle.part = part;
  hurdle.slide = kind.slide;
  hurdle.swing = kind.swing;
  // The movement belongs to the kind but the phase to the piece, so two equal hurdles can run out
  // of step.
  hurdle.phase = piece.phase;
}

void AddLift(Object& platform, const Piece& piece) {
  const Vec3 size = piece.kind->size;
  // Centred half its height below the origin, so the platform's top is level with the point where
  // the piece was placed.
  platform.Add<BoxCollider>(size, -kUp * size.y / 2.f);
  // The rails stand just inside the edge: on a platform 4 wide their centres are at 1.9 either
  // side, and their outer faces at 2.
  for (float side : {-1.f, 1.f})
    AddBox(platform.AddChild("Railing"), kWallTag, {0.2f, 1, size.z}, kRight * side * (size.x / 2 - 0.1f));
  Object& sensor = platform.AddChild("Sensor");
  // A thin trigger ahead of the middle, reached when the car is far enough on. It is half as wide
  // as the platform and, as its child, travels with it.
  AddBox(sensor, "", {size.x / 2, 1, 0.2f}, kForward * kLiftTriggerAhead).isTrigger = true;
  auto& lift = sensor.Add<Lift>();
  lift.platform = platform;
  lift.travel = piece.travel;
}

void AddRole(Object& object, const Piece& piece, int ordinal) {
  const Vec3 size = piece.kind->size;
  switch (piece.kind->role) {
    case Role::kObstacle:
      // A kerb 0.15 high gets a box of 0.8, while a wall 3 high keeps its own height.
      AddBox(object, kWallTag, {size.x, std::max(size.y, kLowestObstacle), size.z});
      break;
    case Role::kCar:
      AddVehicle(object, *piece.kind, ordinal);
      break;
    case Role::kHurdle:
      AddHurdle(object, piece, ordinal);
      break;
    case Role::kLoose:
      AddBox(object, kLooseTag, size);
      break;
    case Role::kLift:
      AddLift(object, piece);
      break;
    case Role::kMine:
      AddBox(object, kMineTag, size).isTrigger = true;
      break;
    case Role::kCheckpoint:
      AddBox(object, kCheckpointTag, size).isTrigger = true;
      break;
    case Role::kTorqueZone:
      AddBox(object, kTorqueZoneTag, size).isTrigger = true;
      break;
    case Role::kSign:
      object.Add<AlertOFF>();
      break;
    case Role::kCue:
      AddBox(object, "", size).isTrigger = true;
      object.Add<Cue>();
      break;
    // These roles add nothing to the object here.
    case Role::kDeck:
    case Role::kScenery:
    case Role::kPaint:
      break;
  }
}

}  // namespace

std::shared_ptr<Material> KitMaterial() {
  return Shared("Kit", [] { return Matt(); });
}

std::shared_ptr<Material> AsphaltMaterial() {
  return Shared("Asphalt", [] { return Textured(MakeAsphalt()); });
}

Object& BuildPiece(Object& parent, const Piece& piece, const PieceOptions& options) {
  const PieceKind& kind = *piece.kind;
  // The name is how the level's wiring finds a piece later, and the kind's name stands in where
  // the level gave none.
  Object& object = parent.AddChild(piece.name.empty() ? kind.name : piece.name)
                       .SetPose(piece.position, piece.rotation)
                       .SetLocalScale(piece.scale);
  const PieceLook& look = LookOf(kind, options.ordinal);
  look.still.ShowOn(object);
  // Just the solid mesh is tinted, and glass, glow and paint keep their colours. This comes before
  // AddRole, so the moving "Solid" of a hurdle does not exist yet and is not the one found.
  if (const Object* solid = object.Find("Solid"))
    solid->Get<MeshRenderer>()->tint = TintOf(kind, options.ordinal);
  if (look.lamp && options.night) {
    auto& light = object.AddChild("Light").SetLocalPosition(*look.lamp).Add<Light>();
    light.color = Color::Hex(0xFFD9A0);
    // The higher the lamp, the further it reaches: one at 6 gets a range of 21.
    light.range = 3.5f * look.lamp->y;
  }
  // Turning `solid` off strips plain obstacles of their colliders. Every other role is still
  // applied, since triggers, lifts and cars depend on it.
  if (options.solid || kind.role != Role::kObstacle) AddRole(object, piece, options.ordinal);
  return object;
}

}  // namespace kb::Parking
