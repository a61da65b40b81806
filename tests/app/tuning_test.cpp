/*
 * Plays the garage as a player would, in a launched game with sound off, and checks what the car
 * wears and what the wallet holds. Each test begins in the garage scene with 100,000 in cash.
 * TryOn opens a panel and moves its controls, after which a test backs out or applies the change.
 * Look turns the car into a list of numbers, so that two states compare with one equality. Stored
 * preferences carry the choices and purchases from one scene to the next, so tests set them before
 * opening the scene or panel that reads them.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/storage/prefs.h"
#include "garage/main_garage_manager.h"
#include "garage/tuning/color_setter.h"
#include "garage/tuning/stance_setter.h"
#include "support/frames.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/assembly/part_keeper_simple.h"
#include "vehicle/assembly/part_properties.h"
#include "vehicle/assembly/stock_car_properties.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb::tuning {
namespace {

class Tuning : public testing::Test {
 protected:
  Tuning() {
    game.Launch();
    RunFor(world, 10);
    Open("MainGarage");
    Service<Prefs>().SetInt("Cash", 100'000);
  }

  static MainGarageManager& Garage() { return MainGarageManager::Instance(); }
  static int Cash() { return Service<Prefs>().GetInt("Cash"); }

  void Open(std::string_view scene) {
    world.LoadScene(scene);
    RunFor(world, 0.5f);
  }

  /// Opens the panel and moves its controls.
  void TryOn(const Offer& offer) {
    ShopWidgets& shop = Garage().shop;
    Garage().OpenPanel(&offer);
    // The open panel decides which controls are active, so each is asked before it is moved, and
    // one helper serves all of kOffers.
    if (shop.selectorDotsParent->Active()) Garage().SelectorArrow(1);
    if (shop.metalSelectorParent->Active())
      shop.metalSelectorParent->GetAllInChildren<MetallicButton>().back()->OnClick();
    if (shop.colorSetterParent->Active()) shop.tuningColorSetter->SetSaturationBrightness({0.3f, 0.4f});
    if (shop.tintSlider->Active()) shop.transparencyPercentage->slider->SetValue(0.55f);
    if (shop.tuningStanceParent->Active()) shop.tuningStanceSetter->camberSlider->SetValue(0.5f);
    world.Frame();
  }

  /// What the car wears wherever it is: its materials, its underglow, its stance, its spoiler and its hood.
  static std::vector<float> Look(const CarKeeper& keeper) {
    const bool glows = keeper.ledProjector && keeper.ledProjector->Active();
    // The wheel and the materials come from TheManager; the keeper supplies just the underglow and
    // the parts. The keeper passed in must therefore be that of the car in use.
    Vexa_WheelCollider30& wheel = *TheManager::vexa_controller->FrontLeftWheelCollider;
    // Without a glow the entry is -1, which keeps an unlit car apart from one lit in a colour with
    // no green.
    std::vector<float> look{glows ? TheManager::carLedMat->color.g : -1, wheel.camber,
                            wheel.wheelCollider().suspension.distance};
    for (const auto& worn :
         {TheManager::carMainMaterial, TheManager::hoodMat, TheManager::roofMat, TheManager::spoilerMat,
          TheManager::rimMat, TheManager::caliperMat, TheManager::windowMat, TheManager::sideBackWindowMat})
      look.insert(look.end(),
                  {worn->color.r, worn->color.g, worn->color.b, worn->color.a, worn->gloss, worn->metallic});
    for (const PartProperties* part :
         keeper.Owner().Get<PartKeeperSimple>()->partsParentPosition->GetAllInChildren<PartProperties>())
      look.push_back(std::stof(part->partNo));
    return look;
  }

  /// The same with what stays in the garage: the vinyl and the rims.
  static auto LookOnShow() {
    return std::tuple(Look(*Garage().carKeeper), TheManager::hoodMat->overlay,
                      Garage().scp->rimsFirst[0]->Get<PartProperties>()->partNo);
  }

  Game game{{.audio = false}};
  World& world = game.GetWorld();
};

TEST_F(Tuning, EveryPanelPreviewsItsChangeAndUndoesItForNothing) {
  Garage().OpenVisual();
  // Taken once, before the first offer, so a change that one panel fails to undo also shows in the
  // rounds after it.
  const auto before = LookOnShow();
  for (const Offer& offer : kOffers) {
    TryOn(offer);
    EXPECT_NE(LookOnShow(), before) << offer.kind;
    Garage().BackButton();
    world.Frame();
    EXPECT_EQ(LookOnShow(), before) << offer.kind;
    Garage().ApplyChanges();  // With no panel open, there is nothing to pay for.
  }
  EXPECT_EQ(Cash(), 100'000);
}

TEST_F(Tuning, TheDrivenCarWearsWhatWasBought) {
  Garage().OpenVisual();
  const auto stock = Look(*Garage().carKeeper);
  for (const Offer& offer : kOffers) {
    TryOn(offer);
    Garage().ApplyChanges();
    world.Frame();
  }
  const auto bought = Look(*Garage().carKeeper);
  EXPECT_NE(bought, stock);
  // The materials outlast the scene change. With their colours wiped, the next scene has to paint
  // the car from what was stored, and cannot pass on leftovers.
  TheManager::carMainMaterial->color = TheManager::carLedMat->color = kClear;
  Open("Freeroam");
  EXPECT_EQ(Look(*TheManager::carKeeper), bought);
  // TryOn put the slider at 0.55, yet the tint worn is 0.5: the slider's raw value is not what the
  // window gets.
  EXPECT_FLOAT_EQ(TheManager::windowMat->color.a, 0.5f);
}

TEST_F(Tuning, TheShowroomOpensOnTheStoredCarOrElseOnTheFirst) {
  for (const auto& [stored, shown] : {std::pair{"090", "090"}, {"190", "190"}, {"no car", "010"}}) {
    Service<Prefs>().SetString("CurrentCarID", stored);
    Open("MainGarage");
    EXPECT_EQ(Garage().currentCarID, shown);
    EXPECT_EQ(TheManager::carObject, Garage().cars[Garage().currentCarNumber]);
    EXPECT_EQ(std::ranges::count_if(Garage().cars, [](const Ref<Object>& car) { return car->Active(); }), 1);
  }
}

TEST_F(Tuning, AnUpgradeCostsMoreEachLevelAndEndsAtTwenty) {
  // Twenty levels cost 210,000 together, which is 1,000 times the sum of 1 to 20. The 599 left
  // over is too little for the first level of another upgrade.
  Service<Prefs>().SetInt("Cash", 210'000 + 599);
  Garage().OpenUpgrade();
  const UpgradeWidgets::Card& engine = Garage().upgrades.cards[0];
  // The bound of 30 ends the loop even if the button stays active past the last level.
  for (int level = 0; level < 30 && engine.button->Active(); ++level) Garage().BuyUpgrade(0);
  EXPECT_EQ(Service<Prefs>().GetInt("010CurrentEngineLevel"), 20);
  EXPECT_TRUE(engine.maxObject->Active());
  Garage().BuyUpgrade(1);
  EXPECT_EQ(Cash(), 599);
  EXPECT_FALSE(Service<Prefs>().HasKey("010CurrentTurboLevel"));
}

TEST_F(Tuning, ADamagedLevelNeverMakesAnUpgradePayOut) {
  // The level counts as 0, so the purchase costs 1,000 and leads to level 1. A price worked out
  // from -50 could be negative and add cash.
  Service<Prefs>().SetInt("010CurrentEngineLevel", -50);
  Garage().OpenUpgrade();
  Garage().BuyUpgrade(0);
  EXPECT_EQ(Cash(), 99'000);
  EXPECT_EQ(Service<Prefs>().GetInt("010CurrentEngineLevel"), 1);
}

TEST_F(Tuning, PressingTheTintSliderShowsTheTintThatWouldBeBought) {
  Garage().OpenVisual();
  Garage().OpenPanel(&OfferOf(Family::kWindowTint));
  Garage().shop.transparencyPercentage->slider->onPointerDown({});
  const Color shown = TheManager::windowMat->color;
  Garage().ApplyChanges();
  EXPECT_EQ(TheManager::windowMat->color, shown);
}

TEST_F(Tuning, TheMarketTakesThePlaceOfAnOpenPanelAndCannotOverfillTheWallet) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // One short of the largest int, so adding the 1,500 would overflow unless the sum stops at the
  // limit.
  Service<Prefs>().SetInt("Cash", kMost - 1);
  Service<Prefs>().SetInt("Diamond", 1);
  Garage().OpenUpgrade();
  Garage().OpenMarket();
  EXPECT_FALSE(Garage().upgrades.upgradeParent->Active());
  TheManager::shopManager->AskConfirmation(1, 1500);
  TheManager::shopManager->Confirm();
  EXPECT_EQ(Cash(), kMost);
  Garage().CloseMarket();
  EXPECT_TRUE(Garage().upgrades.upgradeParent->Active());
}

}  // namespace
}  // namespace kb::tuning
