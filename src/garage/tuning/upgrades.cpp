// The six performance upgrades, which are paid for at once, a level at a time.
#include "engine/audio/audio_source.h"
#include "engine/math/format.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "garage/tuning/tuning_shop.h"

namespace kb {

using tuning::kUpgrades;
using tuning::Upgrade;

// The rows of kUpgrades point at the levels inside TheManager, so the car's id and values are set
// there before ShowUpgrade reads them.
void TuningShop::OpenUpgrade() {
  EnterMenu("Upgrade", "UPGRADE", upgrades.upgradeParent);
  Hide(cameraRotateButton);
  DisableUpgradeVisual();
  TheManager::currentCarID = currentCarID;
  TheManager::GetCurrentPerformanceValues();
  for (size_t kind = 0; kind < kUpgrades.size(); ++kind) ShowUpgrade(kind);
}

// The price is for the next level: an engine at level 2 costs 500 * 3 times the car's level. At
// kMaxLevel the button gives way to the maximum mark.
void TuningShop::ShowUpgrade(size_t kind) {
  const auto& card = upgrades.cards[kind];
  const int level = *kUpgrades[kind].level;
  SetText(card.levelLabel, fmt::to_string(level));
  SetFill(card.fillCircle, static_cast<float>(level) / Upgrade::kMaxLevel);
  SetText(card.priceLabel, Grouped(kUpgrades[kind].NextPrice()));
  Show(card.maxObject, level >= Upgrade::kMaxLevel);
  Show(card.button, level < Upgrade::kMaxLevel);
}

// Buys at once, without the confirmation panel. The price is taken before the level rises, because
// NextPrice depends on it.
void TuningShop::BuyUpgrade(size_t kind) {
  const Upgrade& upgrade = kUpgrades[kind];
  currentCustomizationPrice = upgrade.NextPrice();
  if (!Pay(currentCustomizationPrice)) return;
  // Raises the level in memory first and stores the result, so both hold the same number when
  // ShowUpgrade redraws the card.
  Service<Prefs>().SetInt(Key(upgrade.key), ++*upgrade.level);
  UpgradePerformanceVisual(*upgrades.cards[kind].button->Parent());
  ShowUpgrade(kind);
}

void TuningShop::UpgradePerformanceVisual(Object& card) {
  const int clip = World::Current().random.Int(0, std::ssize(installPartClips));
  effectAudioSource->PlayOneShot(installPartClips.at(clip), 0.5f);
  clickAudioSource->PlayOneShot(upgradeClip, 0.7f);
  // The cards share one effect object, so it moves to the card that was just bought.
  upgrades.upgradeEffectParent->SetParent(&card);
  TheManager::AlphaTweener(upgrades.upgradeEffectParent);
  Show(upgrades.upgradeEffectParent);
  TheManager::PositionTweener(upgrades.upgradeEffectArrow);
}

}  // namespace kb
