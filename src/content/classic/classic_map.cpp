#include "art/world/map_picture.h"
#include "content/challenges/challenge_markers.h"
#include "content/classic/classic_screens.h"
#include "content/common/money_chips.h"
#include "content/world/world_art.h"
#include "core/the_manager.h"
#include "freeroam/challenges/markers.h"

namespace kb::classic {
namespace {

using outdoors::Land;
using Rules = MenuController;

constexpr int kOrder = 4;  // Under the wallet.
constexpr int kPicturePixels = 1024;
constexpr float kSheetSide = 1120;
constexpr float kScale = kSheetSide / (2 * Land::kHalfSize);

using Legend = challenges::Look;

constexpr EventKind kKinds[] = {EventKind::kTimeTrial, EventKind::kParkour, EventKind::kStreetShow,
                                EventKind::kDriftExtreme, EventKind::kSpeedCamera};
/// By the tags of their volumes.
const std::map<std::string, Legend> kServices = {
    {"tireTrigger", {"New tyres", icons::kRestart, theme::kCyan}},
    {"repairTrigger", {"Repair kit", icons::kWrench, theme::kBad}},
};

Vec2 OnSheet(const Object& object) { return outdoors::OnMap(object.Position()) * kScale; }

kit::Node<Image> Pin(const Legend& legend, float size) {
  return kit::Box(legend.color, theme::kRound)
      .Size(size, size)
      .Border(2, theme::kInk)
      .Children({kit::Icon(legend.icon, 0.62f * size).Tint(theme::kInk)});
}

kit::Node<Image> Badge(const Legend& legend) {
  return kit::Box(theme::kInk, theme::kRound)
      .Size(28, 28)
      .Children({kit::Icon(legend.icon, 20).Tint(legend.color)});
}

kit::Element Cursor(EventProperties& event) {
  const Legend legend = challenges::LookOf(event.Kind());
  const auto opening = [&event](Control& control) {
    const Ref<ChallengeMapInfoButton> button = control.Owner().Add<ChallengeMapInfoButton>();
    control.onClick.Add(fmt::format("ChallengeMapInfoButton.OnClick({}{})", event.eventType, event.eventNo),
                        Calling(button, &ChallengeMapInfoButton::OnClick));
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

/// Draws the map and pins it, the first time that it is shown. A used service loses its pin.
class MapFiller : public Component {
 public:
  Ref<Image> sheet;

  void OnCreate() override {
    sheet->texture = World::Current().resources.LoadArt<Texture>("Misc/IslandMap", [] {
      const auto& art = outdoors::WorldArt::Get();
      return std::make_shared<Texture>(MakeMapPicture(*art.land, art.solids, kPicturePixels),
                                       Sampling{.repeat = false, .mipmaps = false});
    });
    for (EventProperties* event : TheManager::currentEventParent->GetAllInChildren<EventProperties>())
      Cursor(*event).Build(Owner());
    // Each kind is nudged its own way, since some stand together.
    Vec2 nudge{16, -14};
    for (const auto& [tag, legend] : kServices) {
      for (Object* service : World::Current().FindTagged(tag))
        services.emplace_back(service,
                              Badge(legend).At(anchor::kCentre, OnSheet(*service) + nudge).Build(Owner()));
      nudge.y = -nudge.y;
    }
  }

  void OnEnable() override {
    for (const auto& [service, pin] : services) Show(pin, service->Active());
  }

 private:
  std::vector<std::pair<Ref<Object>, Ref<Object>>> services;
};

/// It hangs beside the cursor that was tapped, clear of the pin.
kit::Element InfoCard(const Binding& bind) {
  const auto card =
      kit::Panel(
          {kit::Row(
               {kit::Text("", theme::kButton).Bind(TheManager::mapChallengeNameLabel), CashIcon(26),
                kit::Text("", theme::kButton).Tint(theme::kAmber).Bind(TheManager::mapChallengeBetLabel)})
               .Gap(theme::kGap),
           bind(kit::PrimaryButton("Show the way", icons::kNavigation).Width(kFill), "GuideToChallenge",
                &Rules::GuideToChallenge)})
          .Tint(theme::kInk)
          .Padding(16, 12)
          .Gap(theme::kGap)
          .Width(304)
          .Floating()
          .Offset(0, 88)
          .FadeIn()
          .PopIn();
  return kit::Stack({card}).Bind(TheManager::mapChallengeInfoParent).Hidden();
}

kit::Element Key() {
  kit::Elements rows;
  for (const EventKind kind : kKinds) {
    const Legend legend = challenges::LookOf(kind);
    rows.push_back(kit::Row({Pin(legend, 28), kit::Text(legend.name)}).Gap(8));
  }
  for (const auto& [tag, legend] : kServices)
    rows.push_back(kit::Row({Badge(legend), kit::Text(legend.name)}).Gap(8));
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
  const auto filling = [](Image& sheet) { sheet.Owner().Find("Pins")->Add<MapFiller>().sheet = sheet; };
  const auto car =
      kit::Icon(icons::kNavigation, 40).Set(&Label::shadow, true).Tint(theme::kBad).Bind(c.carCursor);
  const auto sheet = kit::Picture(nullptr)
                         .Size(kSheetSide, kSheetSide)
                         .Children({kit::Stack().Name("Pins").Fill(), car, InfoCard(bind)})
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
  c.mapScale = kScale;
}

}  // namespace kb::classic
