/*
 * Builds the signs and markers that lead a driver through the open world. AddTag puts a small
 * screen on an object in the world; shop signs, event icons and checkpoint markers all get their
 * captions through it. LookOf and ShopLooks hold the names, icons and colours, and DefineMarkers
 * registers the templates. Several components are filled by Bind when a screen is built, so a
 * component must exist before the widgets that bind to it.
 */
#include "content/challenges/challenge_markers.h"

#include "art/challenges/course_models.h"
#include "art/shapes.h"
#include "content/common/money_chips.h"
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/kit.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/challenges/world_tag.h"
#include "freeroam/world/nav_arrow.h"

namespace kb::challenges {
namespace {

constexpr int kTagOrder = -1;  // Under every screen.
constexpr TextStyle kTagText{
    .size = 18, .weight = FontWeight::kSemiBold, .evenFigures = true, .lineHeight = 1.2f};
constexpr float kIconHeight = 9;  // Metres.
/// The marker's tints are faint, the red of the last checkpoint most of all.
constexpr float kMarkerOpacity = 7;

// The WorldTag is added first because Bind needs its field to write to. The face starts hidden and
// lets touches through, so it cannot block the controls beneath.
WorldTag& AddTag(Object& place, kit::Node<Image> face) {
  auto& tag = place.Add<WorldTag>();
  kit::Screen("Tag", {face.Floating().Set(&Widget::blocksTouches, false).Bind(tag.tag).Hidden()}, kTagOrder)
      .Build(place);
  return tag;
}

/// Floats over the car and points at a target.
void BuildNavArrow(Object& pointer) {
  constexpr Vec3 kAboveCar{0, 1.95f, 0};
  MeshData dart;
  const Vec3 tip{0, 0, 0.34f}, ridge{0, 0.08f, -0.1f}, keel{0, -0.04f, -0.1f}, wing{0.22f, 0, -0.24f};
  // Three triangles, above, below and behind, for the half with x >= 0; Mirrored takes care of the
  // other half. Corners are repeated instead of shared, so that RecalculateNormals gives each face
  // a flat normal of its own.
  for (const Vec3& corner : {tip, wing, ridge, tip, keel, wing, ridge, wing, keel})
    dart.vertices.push_back({corner});
  dart.indices = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  dart.RecalculateNormals();
  const auto paint = std::make_shared<Material>();
  paint->color = theme::kAmber;
  paint->emission = Color::Hex(0x7A5408);

  pointer.Add<MeshRenderer>(std::make_shared<Mesh>(shape::Mirrored(dart)), paint).castsShadows = false;
  auto& arrow = pointer.Add<NavArrow>();
  arrow.above = kAboveCar;
  arrow.lean = 35;
}

// `radius` sets the hoop; the trigger is larger by the leeway, so a hoop of 7 m reacts within 8 m.
void BuildMarker(Object& marker, float radius) {
  constexpr float kLeeway = 1;  // Metres by which a car may miss the hoop.
  marker.tag = "checkpoint";
  marker.Add<SphereCollider>(radius + kLeeway).isTrigger = true;
  auto& rotator = marker.Add<CheckpointRotator>();
  rotator.mainSprite = AddGlowing(marker, MakeHoop(radius), kWhite);
  // AddGlowing makes a new material at each call, so fading this one leaves other markers as they
  // are.
  rotator.mainSprite->material->opacity = kMarkerOpacity;

  Object& hoop = rotator.mainSprite->Owner();
  rotator.panelObject = hoop;
  auto& growing = hoop.Add<Tweener>();
  growing.duration = 0.5f;
  growing.ease = Ease::kOutBack;
  // The hoop grows from 0.2 to full size while it fades in. kOutBack overshoots 1: a share of 1.1
  // gives a scale of 1.08, but the clamp holds the opacity at its full value. The tweener sits on
  // the hoop itself, so the captured reference lasts as long as it is needed.
  growing.apply = [&hoop, material = rotator.mainSprite->material](float share) {
    hoop.SetLocalScale(Vec3{0.2f + 0.8f * share});
    material->opacity = kMarkerOpacity * Clamp01(share);
  };

  // Empty until AddTag builds the chip, so it can be copied into the tag only after that call.
  Ref<Label> distance;
  WorldTag& tag =
      AddTag(marker.AddChild("Tag").SetLocalPosition(kUp * (2 * radius + 2)),
             kit::Chip({kit::Icon(icons::kFlag, 20), kit::Text("", kTagText).Bind(distance)}).Padding(12, 4));
  tag.distanceLabel = distance;
  tag.nearest = 35;
  tag.farthest = 600;

  // As a child of the marker, the arrow goes when the marker goes. It takes TheManager's car at
  // this moment, so the car must be set before a marker is made.
  auto& arrow = *Instantiate("Misc/NavArrow", {.parent = &marker})->Get<NavArrow>();
  arrow.target = marker;
  arrow.carTransform = TheManager::carObject;
}

void AddSign(Object& place, const Look& look, kit::Element captions) {
  const auto badge =
      kit::Box(look.color, theme::kRound).Size(48, 48).Children({kit::Icon(look.icon, 30).Tint(theme::kInk)});
  AddTag(place.AddChild("Caption").SetLocalPosition(kUp * kIconHeight),
         kit::Chip({badge, std::move(captions), kit::Space(4)}).Padding(6));
}

}  // namespace

// The keys also form template names: "CarShop" becomes "Misc/CarShopIcon".
const std::map<std::string, ShopLook>& ShopLooks() {
  static const std::map<std::string, ShopLook> kShops{
      {"TuningShop", {{"Tuning shop", icons::kPalette, theme::kText}, "Paint, wheels and parts"}},
      {"CarShop", {{"Car shop", icons::kCar, theme::kText}, "New cars for cash"}}};
  return kShops;
}

Look LookOf(EventKind kind) {
  switch (kind) {
    case EventKind::kTimeTrial:
      return {"Time trial", icons::kTimer, theme::kCyan};
    case EventKind::kParkour:
      return {"Parkour", icons::kFlag, Color::Hex(0xA970FF)};
    case EventKind::kStreetShow:
      return {"Smash", icons::kBolt, Color::Hex(0xFF8A3D)};
    case EventKind::kDriftExtreme:
      return {"Drift", icons::kFlame, theme::kGood};
    // Speed cameras come here, as would any kind without a case of its own. A new kind therefore
    // needs a case, or it is marked as a camera.
    default:
      return {"Speed camera", icons::kPhoto, theme::kAmber};
  }
}

Color ColorOf(EventKind kind) { return LookOf(kind).color; }

// The colour goes into the renderer's tint and the material stays white. Each call has its own
// material, which callers may alter afterwards, as BuildMarker does with the opacity and
// BuildCourse with the decal flag.
MeshRenderer& AddGlowing(Object& parent, MeshData mesh, Color color) {
  const auto material = std::make_shared<Material>();
  material->blend = Blend::kAlpha;
  material->unlit = material->doubleSided = true;
  auto& renderer =
      parent.AddChild("Glow").Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
  renderer.tint = color;
  return renderer;
}

void BuildIcon(Object& icon, const EventRecord& record) {
  const Look look = LookOf(record.Kind());
  icon.Add<EventIconRotator>();
  // Added before the captions, whose labels are bound to its fields.
  auto& keeper = icon.Add<EventIconKeeper>();
  // The purpose label begins empty, and a kind other than a speed camera hides it. The prize is
  // shown for all kinds.
  const auto terms =
      kit::Row({kit::Text("", kTagText)
                    .Bind(keeper.eventPurposeLabel)
                    .Hidden(record.Kind() != EventKind::kSpeedCamera),
                PrizeIcon(18),
                kit::Text(Grouped(record.winCash), kTagText).Tint(theme::kAmber).Bind(keeper.eventCashLabel)})
          .Gap(6);
  const auto captions = kit::Column({kit::Text(look.name, kTagText).Bind(keeper.eventNameLabel), terms})
                            .Gap(0)
                            .Align(anchor::kLeft);
  AddSign(icon, look, captions);
}

void DefineMarkers(Resources& resources) {
  resources.DefineTemplate("Misc/NavArrow", BuildNavArrow);
  for (const auto& [shop, look] : ShopLooks()) {
    // The look is copied into the lambda, which runs long after this loop.
    resources.DefineTemplate("Misc/" + shop + "Icon", [look = look](Object& icon) {
      AddSign(icon, look, kit::Text(look.name, kTagText));
    });
  }
  // Hoop radii in metres. With the leeway, their triggers reach 8, 5.6 and 11 m.
  for (const auto& [path, radius] : {std::pair{"Events/CheckpointCollider", 7.f},
                                     {"Events/CheckpointColliderParkour", 4.6f},
                                     {"Events/DriftCheckpoint", 10.f}})
    resources.DefineTemplate(path, [radius = radius](Object& marker) { BuildMarker(marker, radius); });
}

}  // namespace kb::challenges
