// The map picker's cards, and the maps that they stand for.
#include "content/common/money_chips.h"
#include "content/garage/garage_screens.h"
#include "content/track/track_scene.h"
#include "content/world/world_art.h"
#include "engine/math/format.h"
#include "engine/render/still.h"
#include "garage/panels/map_strip.h"

namespace kb::garage {
namespace {

using theme::kGap;
using Garage = MainGarageManager;

// In layout units. AerialPicture renders at one and a half times this, 720 by 375 pixels, so the
// proportions match and there is detail to spare at this size.
constexpr ivec2 kPictureSize{480, 250};

/// A view of some scenery from the air. Its art is made only when the card is first seen.
std::shared_ptr<Texture> AerialPicture(Vec3 eye, Vec3 focus,
                                       const std::function<outdoors::Meshes()>& scenery) {
  // The closure copies the eye, the focus and the scenery function, because it runs after this
  // call has returned.
  return Texture::OfStill(kPictureSize.x * 3 / 2, kPictureSize.y * 3 / 2, [=] {
    auto sky = std::make_shared<Sky>();
    sky->hour = 10.5f;
    sky->noonHeading = 255;
    sky->fogEnd = sky->vistaDistance = 3600;
    Still still{.eye = eye, .focus = focus, .fieldOfView = 34, .sky = sky};
    // Pieces with a glowing finish are left out of the still; the rest take the material of their
    // finish.
    for (const auto& [coat, mesh] : scenery()) {
      if (coat.finish != outdoors::Finish::kGlow)
        still.pieces.push_back({mesh, outdoors::MaterialOf(coat.finish)});
    }
    return still;
  });
}

// Joins the standing art of the zones into one list, without the pieces whose reach is kNear.
// Zones that use the same coat add an entry apiece, so nothing is merged.
outdoors::Meshes IslandMeshes() {
  outdoors::Meshes all;
  for (const auto& [zone, meshes] : outdoors::WorldArt::Get().standing) {
    std::ranges::copy_if(meshes, std::back_inserter(all),
                         [](const auto& each) { return each.first.reach != outdoors::Reach::kNear; });
  }
  return all;
}

kit::Element Score(const char* name, kit::Elements value) {
  return kit::Column({kit::Text(name).Tint(theme::kMuted), kit::Row(std::move(value)).Gap(kGap)}).Gap(0);
}

// The tile's looks are set at the end, and what belongs to the map is added by `fill`, which gets
// the button itself and can hang components on its owner. The closure copies the map, so it does
// not depend on how long the caller's reference lasts, but it holds the garage by reference.
kit::Node<Button> Card(Garage& garage, const MapData& map) {
  auto fill = [&garage, map](Button& button) {
    auto& card = button.Owner().Add<MapKeeper>(map);
    auto& tap = button.Owner().Add<MapButton>();
    tap.mgm = garage;
    garage.maps.mapScroll->mapKeepers.push_back(card);
    button.onClick.Add(fmt::format("MapButton.OnClick({})", map.mapID),
                       Calling(Ref(&tap), &MapButton::OnClick));

    const auto figure = [](Ref<Label>& label) { return kit::Text("", theme::kFigures).Bind(label); };
    auto scores = kit::Row({Score("Best score", {figure(card.bestScoreLabel)}),
                            Score("Total drift", {figure(card.totalDriftLabel), UnitLabel(garage)})});
    auto price = kit::Row({kit::Icon(icons::kLock, 32).Tint(theme::kAmber), CashIcon(),
                           kit::Text(Grouped(map.mapPrice), theme::kFigures)});
    // Scores and price lie in one stack of fixed height under two handles, so swapping one for the
    // other leaves the tile's size alone.
    kit::Stack({scores.Gap(8 * kGap).Bind(card.unlockedParent), price.Gap(kGap).Bind(card.lockedParent)})
        .Height(64)
        .Build(button.Owner());
  };
  // The same path that DefineMaps registers: map 010 finds MapTextures/010.
  const auto picture = World::Current().resources.Load<Texture>("MapTextures/" + map.mapID);
  return kit::Tile({kit::Picture(picture).Size(kPictureSize.x, kPictureSize.y).Radius(kGap),
                    kit::Text(map.mapTitle, theme::kHeading)})
      .Name("Map" + map.mapID)
      .Padding(2 * kGap)
      .Gap(kGap)
      .Offset(0, 2 * kGap)
      .With(fill);
}

/// A drag anywhere on it, or on a card, slides the strip.
template <class T>
kit::Node<T> Dragging(kit::Node<T> control, Ref<MapParentSizeSetter> strip) {
  // The node's type is passed through, so a card is still a button afterwards. The release is
  // reported as well as the drag, which tells the strip when the finger has gone.
  return control
      .On(&Control::onDrag, "MapParentSizeSetter.OnDrag", Calling(strip, &MapParentSizeSetter::OnDrag))
      .On(&Control::onPointerUp, "MapParentSizeSetter.OnRelease",
          Calling(strip, &MapParentSizeSetter::OnRelease));
}

}  // namespace

// Registers two makers under the map's ID, one for its data and one for its picture. MapsMenu
// lists whatever is under MapObjects/, so a further line here is enough to offer another map,
// provided that the world has its scene.
void DefineMaps(Resources& resources) {
  const auto define = [&](const MapData& map, Vec3 eye, Vec3 focus, outdoors::Meshes (*scenery)()) {
    resources.Define<MapData>("MapObjects/" + map.mapID, [map] { return std::make_shared<MapData>(map); });
    resources.Define<Texture>("MapTextures/" + map.mapID, [=] { return AerialPicture(eye, focus, scenery); });
  };
  define({"010", "Classic island", 0, "FreeroamClassic"}, {-760, 70, -420}, {-400, 30, -60}, IslandMeshes);
  define({"020", "Test track", 5000, "TestTrack"}, {-150, 50, -170}, {0, 0, 0}, TestTrackMeshes);
}

kit::Element MapsMenu(Garage& garage) {
  World& world = World::Current();
  auto& strip = garage.Owner().Add<MapParentSizeSetter>();
  strip.mgm = garage;
  // Set before the cards are made, because filling a card appends its keeper to this strip.
  garage.maps.mapScroll = strip;

  kit::Elements parts{Dragging(kit::TouchArea().Name("Strip"), Ref(&strip))};
  for (const std::string& path : world.resources.List("MapObjects/")) {
    const auto map = world.resources.Load<MapData>(path);
    // A map whose scene the world does not have gets no card.
    if (world.HasScene(map->mapSceneName)) parts.push_back(Dragging(Card(garage, *map), Ref(&strip)));
  }
  // Drive and Unlock share one place and size, and their separate handles let one stand in for the
  // other. Half of 240 is 120, and the arrows, 72 wide and centred 176 out, begin at 140, which
  // leaves 20 between.
  const auto action = [](const char* text, const char* icon, Ref<Object>& handle) {
    return kit::PrimaryButton(text, icon)
        .Size(240, 72)
        .Set(&Widget::leastPixels, theme::kTouchTarget)  // As tall as the arrows beside it.
        .At(anchor::kBottom, {0, 3 * kGap})
        .Bind(handle);
  };
  // A function rather than a number, because the current card can change while the menu is open.
  // With no current card the price is 0.
  const auto mapPrice = [&garage] {
    const MapKeeper* card = garage.CurrentMap();
    return card ? card->mapPrice : 0;
  };
  parts.insert(
      parts.end(),
      {Bound(kit::BackButton(), garage, "BackToCarsButton", &Garage::BackToCarsButton),
       Bound(kit::IconButton(icons::kLeft, 72).At(anchor::kBottom, {-176, 3 * kGap}), garage,
             "ClickedMapArrowLeft", &Garage::ClickedMapArrowLeft),
       Bound(kit::IconButton(icons::kRight, 72).At(anchor::kBottom, {176, 3 * kGap}), garage,
             "ClickedMapArrowRight", &Garage::ClickedMapArrowRight),
       Bound(action("Drive", icons::kPlay, garage.maps.selectButton), garage, "SelectMap",
             &Garage::SelectMap),
       Bound(action("Unlock", icons::kUnlock, garage.maps.unlockButton).With([mapPrice](Button& offer) {
         VeilWhileShortOfCash(offer, mapPrice);
       }),
             garage, "UnlockMap", &Garage::UnlockMap)});
  return kit::Stack(std::move(parts))
      .Name("Maps")
      .Fill()
      .FadeIn(0.1f)
      .Bind(garage.menus.mapsMenuParent)
      .Hidden();
}

}  // namespace kb::garage
