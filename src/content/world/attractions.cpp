/*
 * Sets out what a car can drive into in the open world: pickups, boost pads, explosives, breakable
 * props, shops, gates and restart volumes. A Placer holds the loaded file and the ring's mesh and
 * material; its Each makes an object at each spot of a list, and a callback finishes it.
 * BuildAttractions places its lists at once, while the cash and the debris are templates, built
 * under the root they are given. The land must exist in WorldArt before any spots are read.
 */
#include "content/world/attractions.h"

#include "art/world/pickups.h"
#include "art/world/picture_sheet.h"
#include "art/world/placement.h"
#include "content/world/traffic_builder.h"
#include "content/world/world_art.h"
#include "core/scripts/small_scripts.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "freeroam/scenery/debris.h"
#include "freeroam/scenery/idle_motion.h"
#include "freeroam/world/shops.h"
#include "freeroam/world/volumes.h"

namespace kb::outdoors {
namespace {

constexpr float kPickupHeight = 1.25f;  // Metres at which it hovers.
constexpr float kPickupRadius = 1.5f;
constexpr float kPickupSpin = 130;  // Degrees a second.
// For each piece, whatever its size.
constexpr float kShardMass = 4;     // kg
constexpr Seconds kDebrisLifetime = 8;
constexpr float kDetailReach = 150;  // Metres within which a detail area shows its parked cars.
constexpr Color kCashGreen = Color::Hex(0x4CD681);

// A key is both a `kind` that the file may name and the end of a debris template's name, so an
// entry added here serves PlaceHazards and DefineAttractions alike.
const std::map<std::string, Breakable (*)()> kBreakables = {
    {"crate", MakeCrate}, {"barrel", MakeBarrel}, {"cone", MakeTrafficCone}};

Meshes LookOf(Prop prop) { return ToMeshes(std::move(prop.meshes)); }

/// Places the entries of the file under one parent.
class Placer {
 public:
  // A single IdleMotion on the parent turns all the looks; AddSpinningLook only appends to its
  // list.
  explicit Placer(Object& parent) : parent(parent), motion(parent.Add<IdleMotion>()) {
    ringMaterial->blend = Blend::kAlpha;
    ringMaterial->unlit = ringMaterial->doubleSided = true;
  }

  // Loaded as the Placer is made, so BuildCash, which makes its own, does not depend on
  // BuildAttractions having run.
  const AssetValue file = AssetValue::Load("world/attractions.json");

  std::vector<Spot> SpotsOf(const AssetValue& entry) {
    return ReadSpots(entry, *WorldArt::Get().land, random);
  }

  /// Makes an object with that tag at each spot of a list, and has `dress` finish it.
  void Each(std::string_view list, const std::string& tag,
            const std::function<void(Object&, const AssetValue&)>& dress) {
    for (const AssetValue& entry : file[list].Items()) {
      for (const Spot& spot : SpotsOf(entry)) {
        Object& object = parent.AddChild(entry.Has("name") ? entry["name"].Text() : tag);
        object.SetPose(spot.position, FromEuler({0, spot.yaw, 0})).tag = tag;
        // Comes last, so that `dress` finds the name, pose and tag already set; the shops build
        // their icon's name from the object's.
        dress(object, entry);
      }
    }
  }

  void AddRing(Object& object, float radius, float height, Color color) {
    // The mesh has a radius of 1, so the scale is the ring's size in metres. All rings share the
    // mesh and material, and only the tint carries the colour.
    auto& renderer =
        object.AddChild("Ring").SetLocalScale({radius, height, radius}).Add<MeshRenderer>(ring, ringMaterial);
    renderer.tint = color.WithAlpha(0.7f);
    // A wider ring is seen from farther off, up to the cap: a radius of 1 gives at most 90 m, a
    // shop's radius of 6 at most 540 m.
    renderer.drawDistance = std::min(90 * radius, DrawDistance(Reach::kMiddle));
  }

  void AddSpinningLook(Object& object, const Meshes& look, float height, float scale = 1) {
    Object& spinning = object.AddChild("Look").SetLocalPosition(kUp * height).SetLocalScale(Vec3(scale));
    ShowMeshes(spinning, look);
    // Only the child turns, not the trigger or the ring. Dividing by the scale keeps the speed at
    // the rim the same: at scale 3 a token turns at about 43 degrees a second instead of 130. The
    // scale must not be zero.
    motion.spins.push_back({spinning, kUp, kPickupSpin / scale});
  }

  void MakePickup(Object& object, const Meshes& look, Color color) {
    // The sphere reaches from 0.25 m below the object's origin to 2.75 m above it, so that a low
    // car touches it too.
    object.Add<SphereCollider>(kPickupRadius, kUp * kPickupHeight).isTrigger = true;
    AddSpinningLook(object, look, kPickupHeight);
    AddRing(object, 1, 0.4f, color);
  }

 private:
  Object& parent;
  IdleMotion& motion;
  Random random;
  std::shared_ptr<Mesh> ring = std::make_shared<Mesh>(MakeLightRing(1));
  std::shared_ptr<Material> ringMaterial = std::make_shared<Material>();
};

// Raised by half its height, so that the object's origin lies in the middle of the box's
// underside.
void AddTriggerBox(Object& object, Vec3 size) {
  object.Add<BoxCollider>(size, kUp * (size.y / 2)).isTrigger = true;
}

/// An upright drum, as near as a hull comes to one.
void AddTriggerDrum(Object& object, float radius, float height) {
  std::vector<Vec3> corners;
  // Sixteen steps of 22.5 degrees give 32 corners. The step is exact in floating point, so the
  // loop stops at 360 without repeating the first pair. Between corners the flat sides come in to
  // about 98% of the radius: 5.88 m for a radius of 6.
  for (Degrees yaw = 0; yaw < 360; yaw += 22.5f) {
    for (const float y : {0.f, height}) corners.push_back(FromEuler({0, yaw, 0}) * Vec3(0, y, radius));
  }
  object.Add<ConvexCollider>(std::move(corners)).isTrigger = true;
}

void BuildCash(Object& root) {
  Placer placer(root);
  const Meshes look = LookOf(MakeCashBundle());
  // Capturing locals by reference is fine here, because Each calls the function before it returns
  // and does not keep it.
  placer.Each("cash", "cash",
              [&](Object& cash, const AssetValue&) { placer.MakePickup(cash, look, kCashGreen); });
}

/// Their ids are stored once they are found, and so are given in the file.
void PlaceCollectibles(Placer& placer) {
  const Meshes diamond = LookOf(MakeDiamond()), map = LookOf(MakeTreasureMap());
  placer.Each("diamonds", "diamond", [&](Object& object, const AssetValue& entry) {
    // The id belongs to the entry and not to the spot, so an entry should place a single diamond;
    // two spots would share one id. The same goes for the maps.
    object.Add<DiamondProperties>().diamondID = entry["id"].Text();
    placer.MakePickup(object, diamond, Color::Hex(0x35C4F0));
  });
  placer.Each("maps", "item", [&](Object& object, const AssetValue& entry) {
    auto& item = object.Add<ItemProperties>();
    item.itemType = ItemProperties::kMap;
    item.itemID = entry["id"].Text();
    placer.MakePickup(object, map, Color::Hex(0xFFB627));
  });
}

Meshes TokenOf(const AssetValue& entry) {
  return LookOf(MakeToken(SignCell(entry["sign"]), entry["color"].AsColor()));
}

void PlaceAids(Placer& placer) {
  // An aid gets no script here: its tag is what tells one kind from another, while its sign and
  // colour come from the entry.
  for (const auto& [list, tag] :
       {std::pair{"tyres", "tireTrigger"}, {"repairs", "repairTrigger"}, {"doubles", "doubleTrigger"}}) {
    placer.Each(list, tag, [&](Object& object, const AssetValue& entry) {
      placer.MakePickup(object, TokenOf(entry), entry["color"].AsColor());
    });
  }
  constexpr Vec2 kBoostSize{6, 20};
  const Meshes pad = LookOf(MakeBoostPad(kBoostSize));
  placer.Each("boosts", "speedBoost", [&](Object& boost, const AssetValue&) {
    AddTriggerBox(boost, Raised(kBoostSize, 3));
    ShowMeshes(boost, pad);
  });
}

void PlaceHazards(Placer& placer) {
  const Meshes explosive = LookOf(MakeExplosive());
  for (const auto& [list, tag, side] :
       {std::tuple{"explosives", "tnt", 1.6f}, {"bigExplosives", "bigTnt", 3.6f}}) {
    placer.Each(list, tag, [&, scale = Vec3(side)](Object& box, const AssetValue&) {
      // The box is a unit cube and the size is in the object's scale, so one look serves both the
      // small and the big explosives.
      AddTriggerBox(box.SetLocalScale(scale), Vec3(1));
      ShowMeshes(box, explosive);
    });
  }

  // Made once for each kind, before the props are placed. The shards are not kept, since the
  // debris templates make the breakable afresh.
  std::map<std::string, std::pair<Meshes, Vec3>> kinds;
  for (const auto& [kind, make] : kBreakables) {
    Breakable breakable = make();
    kinds[kind] = {LookOf(std::move(breakable.whole)), breakable.size};
  }
  placer.Each("destructibles", "destructibleProp", [&](Object& prop, const AssetValue& entry) {
    const auto kind = kinds.find(entry["kind"].Text());
    // Fail must not return, because the lines below read through `kind`, which is then the end of
    // the map.
    if (kind == kinds.end()) entry["kind"].Fail("must be crate, barrel or cone");
    // Must match the name given in DefineAttractions: a crate breaks into "Debris/crate".
    prop.Add<DestructibleProp>().objectToInstantiate = "Debris/" + kind->first;
    // Wider than it looks, so that the pieces appear just ahead of the car and not inside it.
    AddTriggerBox(prop, kind->second.second + Vec3(1, 0, 1));
    ShowMeshes(prop, kind->second.first);
  });
}

// Takes the breakable by value because it moves the looks out of the shards. The pieces hang under
// the root, whose TimedDestroyer is the only one they have.
void BuildDebris(Object& root, Breakable breakable) {
  root.Add<Debris>();
  root.Add<TimedDestroyer>().time = kDebrisLifetime;
  for (Breakable::Shard& shard : breakable.shards) {
    Object& piece = root.AddChild("Piece").SetLocalPosition(shard.centre);
    piece.tag = "destructibleProp";  // A knock from one does not spoil a jump.
    piece.Add<BoxCollider>(shard.size);
    piece.Add<RigidBody>().mass = kShardMass;
    ShowMeshes(piece, LookOf(std::move(shard.look)));
  }
}

void PlaceZones(Placer& placer) {
  placer.Each("cashBonusAreas", "interactiveTrigger", [&](Object& area, const AssetValue& entry) {
    const float radius = entry["radius"].Float(1, 100);
    auto& calls = area.Add<InteractiveTrigger>();
    calls.voidEnterName = "CashBonusAreaEnter";
    calls.voidExitName = "CashBonusAreaExit";
    AddTriggerDrum(area, radius, 8);
    placer.AddRing(area, radius, 1, kCashGreen);
    // Hangs a metre above the top of the 8 m drum.
    placer.AddSpinningLook(area, TokenOf(entry), 9, 3);
  });
  placer.Each("shops", "ShopTrigger", [&](Object& shop, const AssetValue& entry) {
    constexpr float kRadius = 6;
    AddTriggerDrum(shop, kRadius, 4);
    // An entry named "Paint" gives "PaintIcon"; one without a name takes the tag and gives
    // "ShopTriggerIcon".
    shop.Add<ShopIconSpawner>().iconNameToSpawn = shop.name + "Icon";
    placer.AddRing(shop, kRadius, 2.6f, entry["color"].AsColor());
  });
  placer.Each("gates", "lockedMap", [](Object& gate, const AssetValue& entry) {
    gate.Add<LockedMapKeeper>().mapName = entry["name"].Text();
    AddTriggerDrum(gate, 14, 6);
  });
}

/// One lies just under the sea, out to the horizon, and catches whatever leaves the island. The other is
/// under the whole world, for a car that was already being rescued when it passed the first.
void BuildRestartZones(Placer& placer) {
  constexpr float kWidth = 12000, kWading = 0.35f;
  // Filled before the zones are made, since each zone is handed the finished list.
  std::vector<Ref<Object>> points;
  placer.Each("restartPoints", "restartPoint",
              [&](Object& point, const AssetValue&) { points.emplace_back(point); });
  for (const auto& [name, top, bottom] :
       {std::tuple{"Water", Land::kSeaLevel - kWading, -30.f}, {"Abyss", -60.f, -2000.f}}) {
    // Placed by its underside, from which AddTriggerBox builds upwards: the abyss starts at -2000
    // m and is 1940 m high, so it ends at -60 m. That leaves 30 m between it and the water zone.
    Object& zone = NewObject(name).SetPosition(kUp * bottom);
    zone.tag = "restartZone";
    zone.Add<RestartCarPositions>().restartPositions = points;
    AddTriggerBox(zone, {kWidth, top - bottom, kWidth});
  }
}

void BuildDetailAreas(Placer& placer, OpenWorld& world) {
  world.detailAreasParent = NewObject("DetailAreas");
  // Runs on across the areas, so that no two parked cars get the same number.
  size_t parked = 0;
  for (const AssetValue& entry : placer.file["detailAreas"].Items()) {
    const std::vector<Spot> spots = placer.SpotsOf(entry);
    // Checked first, because the area is centred on the first spot. The trigger reaches 150 m from
    // there, so the entry's other cars should stand close to it.
    if (spots.empty()) entry.Fail("places no car");
    Object& area =
        world.detailAreasParent->AddChild(entry["name"].Text()).SetPosition(spots.front().position);
    area.tag = "detailArea";
    area.Add<SphereCollider>(kDetailReach).isTrigger = true;
    Object& detail = area.AddChild("Detail");
    // Starts hidden, before its cars are built. Only this child is switched off, so the area above
    // it keeps its trigger active.
    detail.SetActive(false);
    for (const Spot& spot : spots)
      BuildParkedCar(detail.AddChild("ParkedCar").SetPose(spot.position, FromEuler({0, spot.yaw, 0})),
                     parked++);
    world.detailAreas.emplace_back(area);
  }
}

}  // namespace

void DefineAttractions(Resources& resources) {
  resources.DefineTemplate("CashParents/0", BuildCash);
  // `make` is copied into the template, which outlives the loop, and is called at each build, so
  // that BuildDebris has fresh shards to move from.
  for (const auto& [kind, make] : kBreakables)
    resources.DefineTemplate("Debris/" + kind, [make = make](Object& root) { BuildDebris(root, make()); });
}

void BuildAttractions(OpenWorld& world) {
  Placer placer(NewObject("Attractions"));
  // The first spot counts and others are ignored; at() throws if the entry yields none.
  const Spot start = placer.SpotsOf(placer.file["start"]).at(0);
  world.start = NewObject("Start").SetPose(start.position, FromEuler({0, start.yaw, 0}));
  PlaceCollectibles(placer);
  PlaceAids(placer);
  PlaceHazards(placer);
  PlaceZones(placer);
  BuildRestartZones(placer);
  BuildDetailAreas(placer, world);
}

}  // namespace kb::outdoors
