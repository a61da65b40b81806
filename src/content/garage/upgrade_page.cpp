// A card for each upgrade, with a ring that fills as its level grows.
#include "content/garage/tuning_screens.h"

namespace kb::garage {
namespace {

using theme::kGap;
using tuning::kUpgrades;

constexpr char kAirIcon[] = "\uefd8", kTyreIcon[] = "\uebc8", kTravelIcon[] = "\uea16";
constexpr std::array<const char*, kUpgrades.size()> kIcons{icons::kSpeed,    kAirIcon,       kTyreIcon,
                                                           icons::kSettings, icons::kShield, kTravelIcon};

kit::Element Card(TuningShop& shop, size_t kind) {
  auto& card = shop.upgrades.cards[kind];
  const std::string name(kUpgrades[kind].name);
  auto ring = kit::Box(theme::kCyan, theme::kRound)
                  .Size(88, 88)
                  .Set(&Image::ringWidth, 8.f)
                  .Set(&Image::fillFrom, FillFrom::kClockwise)
                  .Set(&Image::trackColor, theme::kTrack)
                  .Bind(card.fillCircle)
                  .Children({kit::Icon(kIcons[kind], 40)});
  auto level = kit::Column({kit::Text("Level").Tint(theme::kMuted),
                            kit::Text("", theme::kFigures).Bind(card.levelLabel)})
                   .Gap(0);
  auto buy =
      kit::Button("")
          .Name(name)
          .Width(kFill)
          .Padding(kGap)
          .Children({PriceTag(card.priceLabel, theme::kButton)})
          .Bind(card.button)
          .OnClick(TuningHandler("Upgrade" + name), Calling(Ref(&shop), &TuningShop::BuyUpgrade, kind));
  auto full = kit::Row({kit::Icon(icons::kStar).Tint(theme::kAmber),
                        kit::Text("MAX", theme::kButton).Tint(theme::kAmber)})
                  .Gap(kGap)
                  .Height(theme::kTouchTarget)
                  .Bind(card.maxObject);
  return kit::Panel({kit::Text(name, theme::kButton), kit::Row({ring, level}), buy, full})
      .Width(192)
      .Padding(1.5f * kGap)
      .Gap(kGap);
}

/// Laid over the card that was just bought.
kit::Element Flash(tuning::UpgradeWidgets& widgets) {
  constexpr Seconds kTime = 0.7f;
  auto arrow = kit::Icon(icons::kUp, 120).Bind(widgets.upgradeEffectArrow).With([](Label& label) {
    label.Owner().Add<PositionTween>(Vec2{0}, Vec2{0, 110}).duration = kTime;
  });
  return kit::Backdrop(theme::kGood.WithAlpha(0.1f), theme::kGood.WithAlpha(0.6f))
      .Radius(theme::kCornerRadius)
      .Children({arrow})
      .With([](Image& flash) { flash.Owner().Add<AlphaTween>(1.f, 0.f).duration = kTime; })
      .Bind(widgets.upgradeEffectParent)
      .Hidden();
}

}  // namespace

kit::Element UpgradePage(TuningShop& shop) {
  kit::Elements cards;
  for (size_t kind = 0; kind < kUpgrades.size(); ++kind) cards.push_back(Card(shop, kind));
  cards.push_back(Flash(shop.upgrades));
  return kit::Row(std::move(cards))
      .Name("Upgrades")
      .Gap(kGap)
      .At(anchor::kBottom, {0, kGap})
      .FadeIn(0.1f)
      .Bind(shop.upgrades.upgradeParent)
      .Hidden();
}

}  // namespace kb::garage
