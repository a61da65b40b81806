/*
 * Draws the island's map and puts the car, challenges, services and shops on it. BuildMap makes
 * the hidden screen with an empty sheet, and MapFiller paints the sheet and builds the pins when
 * the map is first shown, since it reads the objects of the finished world. World positions become
 * places on the sheet through OnSheet, and the controller gets the same scale for the car's
 * marker. The cards opened by pins are reached through fields that the layout binds, some of them
 * static ones of TheManager.
 */
#include "art/world/map_picture.h"
#include "content/challenges/challenge_markers.h"
#include "content/classic/classic_screens.h"
#include "content/common/money_chips.h"
#include "content/world/world_art.h"
#include "core/the_manager.h"
#include "engine/ui/interface.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/world/shops.h"

namespace kb::classic {
namespace {

using outdoors::Land;
using Rules = MenuController;

constexpr int kOrder = 4;  // Under the wallet.
constexpr int kPicturePixels = 1440;
constexpr float kSheetSide = 1120;
// Sheet units for one unit of the world. A point at kHalfSize from the middle lands 1120 / 2 = 560
// from the sheet's centre, which is its edge.
constexpr float kScale = kSheetSide / (2 * Land::kHalfSize);

using Legend = challenges::Look;

// The rows of the key, in this order. Pins are made from the events themselves, so a kind that is
// not listed here would still get its pin but no line in the key.
constexpr EventKind kKinds[] = {EventKind::kTimeTrial, EventKind::kParkour, EventKind::kStreetShow,
                                EventKind::kDriftExtreme, EventKind::kSpeedCamera};
const Legend kCar{"You", icons::kNavigation, theme::kText};
/// By the tags of their volumes.
const std::map<std::string, Legend> kServices = {
    {"tireTrigger", {"New tyres", icons::kRestart, theme::kCyan}},
    {"repairTrigger", {"Repair kit", icons::kWrench, theme::kBad}},
};

/// Each name is written at a place that no pin stands on.
constexpr std::pair<const char*, Vec2> kDistricts[] = {
    {"CITY", {-270, 228}}, {"PORT", {-250, -680}}, {"AIRPORT", {365, 125}}, {"COUNTRYSIDE", {40, 660}}};

/// What a tiling texture looks like from far away.
Color MeanColor(const Bitmap& picture) {
  // Dividing by the summed alpha gives the mean, because for an opaque picture that sum is the
  // number of pixels: reds of 0.2 and 0.4 give 0.6 / 2 = 0.3. The picture must have some pixel
  // that is not fully clear.
  Vec4 sum{0};
  for (const Pixel pixel : picture.pixels) sum += ToColor(pixel).ToVec4();
  return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a};
}

std::shared_ptr<Texture> DrawIsland() {
  using outdoors::Finish;
  // The table is both palette and filter: a finish without an entry is left off the map. White
  // leaves a mesh's own colours as they are, while tiling grounds get the mean of their texture.
  std::map<Finish, Color> tints;
  for (const Finish plain :
       {Finish::kRoadPaint, Finish::kFacade, Finish::kPlain, Finish::kGloss, Finish::kPictured})
    tints[plain] = kWhite;
  for (const Finish ground :
       {Finish::kAsphalt, Finish::kConcrete, Finish::kPaving, Finish::kSoil, Finish::kCrops})
    tints[ground] = MeanColor(outdoors::MaterialOf(ground)->texture->Pixels());

  const auto& art = outdoors::WorldArt::Get();
  std::vector<outdoors::MapLayer> layers;
  for (const auto& [zone, meshes] : art.standing) {
    for (const auto& [coat, mesh] : meshes) {
      // Coats that are meant for close up are skipped, being too fine for the map. The test for an
      // entry comes before the lookup below, which would otherwise add an empty tint for a missing
      // finish.
      if (coat.reach != outdoors::Reach::kNear && tints.contains(coat.finish))
        layers.push_back({&mesh->Data(), tints[coat.finish]});
    }
  }
  // The picture has 1440 pixels for 1120 units of sheet, about 1.3 for each. It does not repeat,
  // so one edge cannot bleed into the opposite one.
  return std::make_shared<Texture>(MakeMapPicture(*art.land, layers, kPicturePixels),
                                   Sampling{.repeat = false, .mipmaps = false});
}

Vec2 OnSheet(const Object& object) { return outdoors::OnMap(object.Position()) * kScale; }

// A filled disc with a dark icon, for the car and the challenges. The icon follows the size: a pin
// of 42 gets one of about 26.
kit::Node<Image> Pin(const Legend& legend, float size) {
  return kit::Box(legend.color, theme::kRound)
      .Size(size, size)
      .Border(2, theme::kInk)
      .Children({kit::Icon(legend.icon, 0.62f * size).Tint(theme::kInk)});
}

// The reverse of a pin, a dark disc with a coloured icon, which sets services and shops apart from
// challenges.
kit::Node<Image> Badge(const Legend& legend) {
  return kit::Box(theme::kInk, theme::kRound)
      .Size(28, 28)
      .Children({kit::Icon(legend.icon, 20).Tint(legend.color)});
}

kit::Node<Widget> CarMarker() {
  const auto rippling = [](Widget& ring) {
    const auto repeat = [](Tweener& tween) {
      tween.duration = 1.4f;
      tween.style = Tweener::Style::kLoop;
    };
    // Both tweens run on the real clock, so the ring keeps moving if the game's time is stopped.
    // They share one length, so the ring, grown from 40 to 96 across, is fully clear just when it
    // starts again.
    repeat(ring.Owner().Add<ScaleTween>(Vec2{1}, Vec2{2.4f}, Clock::kReal));
    repeat(ring.Owner().Add<AlphaTween>(0.7f, 0.0f, Clock::kReal));
  };
  return kit::Stack({kit::Box(theme::kText, theme::kRound).Size(40, 40).With(rippling), Pin(kCar, 40)});
}

/// Scrolls the map until the open card is clear of the wallet.
void RevealCard(ScrollView& view) {
  constexpr float kWalletDepth = theme::kScreenMargin + theme::kTouchTarget + theme::kGap;
  // The tap has only just opened the card, so its bounds are out of date until the interface is
  // laid out again.
  Service<Interface>().LayOut();
  // The card is the first child of the stack that InfoCard makes; that order must be kept.
  const Widget& card = *TheManager::mapChallengeInfoParent->Children().front()->Get<Widget>();
  // Scrolls by the amount that the card's top reaches into the wallet's strip. With a depth of
  // 100, a card top at 700 and a view top at 720, that is 700 + 100 - 720 = 80; a card already
  // clear gives a negative number, which becomes 0 and leaves the view still.
  view.ScrollTo(view.Position() - std::max(card.Bounds().max.y + kWalletDepth - view.Bounds().max.y, 0.f));
}

kit::Element Cursor(EventProperties& event) {
  const Legend legend = challenges::LookOf(event.Kind());
  // Two handlers, in this order: the first opens the card and the second measures it. The other
  // way round, the map would scroll for a card that is not in place yet.
  const auto opening = [&event](Control& control) {
    const Ref<ChallengeMapInfoButton> button = control.Owner().Add<ChallengeMapInfoButton>();
    control.onClick.Add(fmt::format("ChallengeMapInfoButton.OnClick({}{})", event.eventType, event.eventNo),
                        Calling(button, &ChallengeMapInfoButton::OnClick));
    control.onClick.Add("RevealCard",
                        [&control] { RevealCard(*control.Owner().GetInParents<ScrollView>()); });
  };
  return kit::Stack({kit::Node<Control>("Pin")
                         .Size(theme::kTouchTarget, theme::kTouchTarget)
                         .Children({Pin(legend, 42)})
                         .With(opening)})
      .At(anchor::kCentre, OnSheet(event.Owner()))
      .With([&event, legend](Widget& widget) {
        auto& cursor = widget.Owner().Add<CursorProperties>();
        cursor.eventProperties = event;
        cursor.cursorEventName = fmt::format("{} {}", legend.name, event.eventNo);
      });
}

/// Puts the shop's pin on the map, and returns the card that a tap on it opens and a tap on the card closes.
Object& PinShop(Object& pins, const Object& shop, const challenges::ShopLook& look) {
  // The button component sits on the common parent of the pins, one for each shop, and links the
  // pin's tap to its card through infoParent, which is bound further down.
  const Ref<ShopMapInfoButton> button = pins.Add<ShopMapInfoButton>();
  kit::Node<Control>(shop.name)
      .Size(theme::kTouchTarget, theme::kTouchTarget)
      .At(anchor::kCentre, OnSheet(shop))
      .Children({Badge(look)})
      .OnClick(fmt::format("ShopMapInfoButton.OnClick({})", shop.name),
               Calling(button, &ShopMapInfoButton::OnClick))
      .Build(pins);
  const auto card =
      kit::Tile({kit::Text(look.name, theme::kButton), kit::Text(look.wares).Tint(theme::kMuted)})
          .Size(256, 80)
          .Padding(theme::kGap)
          .Gap(0)
          .Floating()
          .Offset(0, 64)
          .OnClick("close(ShopInfo)", [button] { Hide(button->infoParent); })
          .FadeIn()
          .PopIn();
  // Built into the sheet and not among the pins, so it comes after them and neighbouring pins do
  // not cover it. The stack stands on the shop, and the card floats 64 above it.
  return kit::Stack({card})
      .At(anchor::kCentre, OnSheet(shop))
      .Bind(button->infoParent)
      .Hidden()
      .Build(*pins.Parent());
}

/// Draws the map and pins it, the first time that it is shown. A used service loses its pin.
class MapFiller : public Component {
 public:
  // OnCreate paints into this, so it has to be set before the map is first shown.
  Ref<Image> sheet;

  void OnCreate() override {
    sheet->texture = World::Current().resources.LoadArt<Texture>("Misc/IslandMap", DrawIsland);
    // Each kind is nudged its own way, since some stand together.
    constexpr float kNudge = 17;
    // The nudge is in sheet units and is added after scaling. The services come in the order of
    // their tags, so repairTrigger gets (-17, 0) and tireTrigger (17, 17). A third would get (17,
    // -17), but a fourth would fall on (17, 17) again.
    Vec2 nudge{-kNudge, 0};
    for (const auto& [tag, legend] : kServices) {
      for (Object* service : World::Current().FindTagged(tag))
        services.emplace_back(service,
                              Badge(legend).At(anchor::kCentre, OnSheet(*service) + nudge).Build(Owner()));
      nudge = {kNudge, nudge.y > 0 ? -kNudge : kNudge};
    }
    for (const auto& [name, look] : challenges::ShopLooks()) {
      for (Object* shop : World::Current().FindTagged("ShopTrigger")) {
        // Shops are matched by the name of their object, so renaming one without its entry in
        // ShopLooks loses the pin.
        if (shop->name == name) shopCards.emplace_back(PinShop(Owner(), *shop, look));
      }
    }
    for (EventProperties* event : TheManager::currentEventParent->GetAllInChildren<EventProperties>())
      Cursor(*event).Build(Owner());
  }

  // Runs at each showing: the pins follow whether their services are active now, and a card left
  // open last time is closed.
  void OnEnable() override {
    for (const auto& [service, pin] : services) Show(pin, service->Active());
    for (const Ref<Object>& card : shopCards) Hide(card);
  }

 private:
  std::vector<std::pair<Ref<Object>, Ref<Object>>> services;
  std::vector<Ref<Object>> shopCards;
};

/// It hangs beside the cursor that was tapped, clear of the pin.
kit::Element InfoCard(const Binding& bind) {
  const auto card =
      kit::Panel(
          {kit::Row(
               {kit::Text("", theme::kButton).Bind(TheManager::mapChallengeNameLabel), kit::Spacer(),
                CashIcon(26),
                kit::Text("", theme::kButton).Tint(theme::kAmber).Bind(TheManager::mapChallengeBetLabel)})
               .Gap(theme::kGap)
               .Width(kFill),
           bind(kit::PrimaryButton("Show the way", icons::kNavigation).Width(kFill), "GuideToChallenge",
                &Rules::GuideToChallenge)})
          .Tint(theme::kInk)
          .Padding(16, 12)
          .Gap(theme::kGap)
          .Width(320)
          .Floating()
          .Offset(0, 88)
          .FadeIn()
          .PopIn();
  // The parent and labels are bound to static fields, because one card serves the cursors of all
  // the challenges.
  return kit::Stack({card}).Bind(TheManager::mapChallengeInfoParent).Hidden();
}

// The rows take their icons, colours and names from the same tables as the pins, so a change of
// look reaches both.
kit::Element Key() {
  kit::Elements rows{kit::Row({Pin(kCar, 28), kit::Text(kCar.name)}).Gap(8)};
  for (const EventKind kind : kKinds) {
    const Legend legend = challenges::LookOf(kind);
    rows.push_back(kit::Row({Pin(legend, 28), kit::Text(legend.name)}).Gap(8));
  }
  for (const auto& [tag, legend] : kServices)
    rows.push_back(kit::Row({Badge(legend), kit::Text(legend.name)}).Gap(8));
  for (const auto& [shop, look] : challenges::ShopLooks())
    rows.push_back(kit::Row({Badge(look), kit::Text(look.name)}).Gap(8));
  return kit::Panel(std::move(rows))
      .Gap(6)
      .Padding(12)
      .Align(anchor::kLeft)
      .Set(&Widget::blocksTouches, false)
      .At(anchor::kBottomLeft);
}

}  // namespace

void BuildMap(MenuController& c) {
  const Binding bind{c};
  // Finds the child by its name, so the name given below must stay the same and the child must be
  // there before this runs.
  const auto filling = [](Image& sheet) { sheet.Owner().Find("Pins")->Add<MapFiller>().sheet = sheet; };
  kit::Elements names;
  for (const auto& [name, place] : kDistricts)
    names.push_back(
        kit::Text(name, theme::kFigures).Set(&Label::shadow, true).At(anchor::kCentre, place * kScale));
  // Later children lie over earlier ones: district names, then pins, the car and the open card.
  // The picture starts empty, because MapFiller sets its texture.
  const auto sheet =
      kit::Picture(nullptr)
          .Size(kSheetSide, kSheetSide)
          .Children(std::move(names))
          .Children({kit::Stack().Name("Pins").Fill(), CarMarker().Bind(c.carCursor), InfoCard(bind)})
          .With(filling)
          .Bind(c.mapSheet);
  kit::Screen("Map",
              {kit::Backdrop(outdoors::kMapSea, outdoors::kMapSea),
               kit::ScrollColumn({sheet}).Padding(0).Floating().Bind(c.mapPanel), Key(),
               bind(kit::BackButton(), "CloseMap", &Rules::CloseMap)},
              kOrder)
      .FadeIn(0.1f)
      .Bind(c.mapParent)
      .Hidden()
      .Build();
  // The same scale as OnSheet uses, so that the car's marker agrees with the pins.
  c.mapScale = kScale;
}

}  // namespace kb::classic
