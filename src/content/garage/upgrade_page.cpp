// A card for each upgrade, with a ring that fills as its level grows.
#include "content/garage/tuning_screens.h"

namespace kb::garage {
namespace {

using theme::kGap;
using tuning::kUpgrades;

constexpr float kButtonWidth = 144;
constexpr char kAirIcon[] = "\uefd8", kTyreIcon[] = "\uebc8", kTravelIcon[] = "\uea16";
// The index is the one into kUpgrades, so the icons must follow its order. The size comes from
// kUpgrades too: an upgrade added there without an icon here would get a null pointer, and an icon
// too many would not compile.
constexpr std::array<const char*, kUpgrades.size()> kIcons{icons::kSpeed,    kAirIcon,       kTyreIcon,
                                                           icons::kSettings, icons::kShield, kTravelIcon};

// Ties the live parts of one card, the ring, level, price, button and MAX badge, to the handles in
// shop.upgrades.cards[kind]. The level starts as an empty text, to be filled through its handle.
kit::Element Card(TuningShop& shop, size_t kind) {
  auto& card = shop.upgrades.cards[kind];
  const std::string name(kUpgrades[kind].name);
  auto ring = kit::Box(theme::kCyan, theme::kRound)
                  .Size(64, 64)
                  .Set(&Image::ringWidth, 6.f)
                  .Set(&Image::fillFrom, FillFrom::kClockwise)
                  .Set(&Image::trackColor, theme::kTrack)
                  .Bind(card.fillCircle)
                  .Children({kit::Icon(kIcons[kind], 30)});
  auto level = kit::Row({kit::Text("Level").Tint(theme::kMuted),
                         kit::Text("").Tint(theme::kCyan).Bind(card.levelLabel)})
                   .Gap(kGap);
  auto words = kit::Column({kit::Text(name, theme::kButton), level}).Gap(0).Align(anchor::kLeft).Grow();
  auto buy =
      kit::Button("")
          .Name(name)
          .Width(kButtonWidth)
          .Padding(kGap)
          .Children({PriceTag(card.priceLabel, theme::kButton)})
          .Bind(card.button)
          .With([kind](Button& offer) {
            // The price is handed over as a function, so that it can be asked again once a
            // purchase has changed it. Capturing kind by value keeps it valid after the loop in
            // UpgradePage has ended.
            VeilWhileShortOfCash(offer, [kind] { return kUpgrades[kind].NextPrice(); });
          })
          .OnClick("MainGarageManager.Upgrade" + name, Calling(Ref(&shop), &TuningShop::BuyUpgrade, kind));
  // As wide as the buy button, so that the words, which grow into what is left, keep their width
  // whichever of the two is shown.
  auto full = kit::Row({kit::Icon(icons::kStar).Tint(theme::kAmber),
                        kit::Text("MAX", theme::kButton).Tint(theme::kAmber)})
                  .Gap(kGap)
                  .Size(kButtonWidth, theme::kTouchTarget)
                  .Bind(card.maxObject);
  return kit::Row({ring, words, buy, full}).Width(408).Padding(kGap);
}

/// Laid over the card that was just bought.
kit::Element Flash(tuning::UpgradeWidgets& widgets) {
  constexpr Seconds kTime = 0.7f;
  auto arrow = kit::Icon(icons::kUp, 80).Bind(widgets.upgradeEffectArrow).With([](Label& label) {
    // The arrow climbs 56 units, from -16 to 40, in the time that the flash takes to fade, so that
    // both end together.
    label.Owner().Add<PositionTween>(Vec2{24, -16}, Vec2{24, 40}).duration = kTime;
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
  return kit::Panel(std::move(cards))
      .Name("Upgrades")
      .Gap(0)
      .Padding(kGap)
      .At(anchor::kBottomRight)
      .SlideIn({48, 0})
      .Bind(shop.upgrades.upgradeParent)
      .Hidden();
}

}  // namespace kb::garage
