/*
 * Shows the market overlay and exchanges the current player's stored diamonds for cash.
 * AskConfirmation remembers an offer and opens either the confirmation or the shortage dialog, and
 * Confirm then moves both amounts and refreshes the labels. The listed buttons are disabled while
 * a dialog is open.
 */
#include "core/market/shop_manager.h"

#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace kb {
namespace {

int Stored(const char* name) { return Service<Prefs>().GetInt(TheManager::currentPlayerName + name); }

void AddToStored(const char* name, int amount) {
  Service<Prefs>().AddToInt(TheManager::currentPlayerName + name, amount);
}

}  // namespace

void ShowMarket(bool backdrop) {
  if (!TheManager::marketParent) TheManager::marketParent = Instantiate("MenuObjects/MarketParent");
  Show(TheManager::marketParent);
  // shopManager is filled in by ShopManager's OnCreate, so it is consulted only after the overlay
  // has been made.
  if (Wired(TheManager::shopManager)) Show(TheManager::shopManager->background, backdrop);
}

void HideMarket() {
  if (TheManager::marketParent) Hide(TheManager::marketParent);
}

void CloseMarketButton::OnClick() {
  if (auto* host = World::Current().FindComponent<MarketHost>()) host->CloseMarket();
}

void ShopManager::OnCreate() { TheManager::shopManager = this; }

int ShopManager::Diamonds() const { return Stored("Diamond"); }

void ShopManager::SetWalletValues() {
  SetText(cashLabel, Grouped(Stored("Cash")));
  SetText(diamondLabel, Grouped(Diamonds()));
}

void ShopManager::AskConfirmation(int diamonds, int cash) {
  requiredDiamond = diamonds;
  cashToBuy = cash;
  // Holding exactly the price is enough. The offer has been stored by now even if the player falls
  // short.
  if (Diamonds() < requiredDiamond) return ShowDialog(notEnoughDiamondParent, true);
  SetText(confirmationLabel, fmt::format("Are you sure you wish to get {} Cash in exchange for {} Diamonds?",
                                         Grouped(cashToBuy), Grouped(requiredDiamond)));
  ShowDialog(confirmationParent, true);
}

// Works on the offer that AskConfirmation stored. The balance is compared there and not here, so
// this must only follow its confirmation dialog.
void ShopManager::Confirm() {
  AddToStored("Cash", cashToBuy);
  AddToStored("Diamond", -requiredDiamond);
  CloseConfirmation();
  SetWalletValues();
}

void ShopManager::ShowDialog(const Ref<Object>& dialog, bool shown) {
  Show(dialog, shown);
  SetActiveAllButtons(!shown);
}

void ShopManager::SetActiveAllButtons(bool active) {
  for (const Ref<Button>& button : allButtons) {
    if (Wired(button)) button->interactable = active;
  }
}

}  // namespace kb
