// The map picker: unlocking a map for cash, and setting off for it.
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "garage/main_garage_manager.h"
#include "garage/panels/map_strip.h"

namespace kb {
namespace {

constexpr std::string_view kFreeMap = "010";

}  // namespace

void MainGarageManager::OpenMaps() {
  currentMenu = "Maps";
  ChangeTitle("MAPS");
  const std::vector<Ref<MapKeeper>>& cards = maps.mapScroll->mapKeepers;
  for (int k = 0; k < std::ssize(cards); ++k) {
    ShowMapCard(*cards[k]);
    // Jumps to the last map only on the first opening. Later openings leave the strip where the
    // player left it.
    if (!mapsOpened && cards[k]->mapID == Service<Prefs>().GetString("LastMap")) maps.mapScroll->JumpTo(k);
  }
  mapsOpened = true;
  StartRoutine(SwitchMenus(true, 0.25f));
}

void MainGarageManager::BackToCarsButton() { StartRoutine(BackCars()); }

Routine MainGarageManager::BackCars() {
  // The menu's name and title change at once, while the screens follow 0.35 seconds later, under
  // the fade.
  currentMenu = "Garage";
  ChangeTitle("GARAGE");
  co_await SwitchMenus(false, 0.35f);
}

Routine MainGarageManager::SwitchMenus(bool toMaps, Seconds delay) {
  // The fade blocks touches during the wait, so no button of the outgoing menu can be pressed half
  // way through.
  Show(menus.nextFade);
  co_await Wait(delay);
  Hide(menus.nextFade);
  ShowMenu(toMaps ? menus.mapsMenuParent : menus.carsMenuParent);
  // The car is hidden behind the maps and comes back with the car menu.
  Show(carPosition, !toMaps);
  toMaps ? FreezeFrame() : DisableBlur();
}

void MainGarageManager::ShowMapCard(MapKeeper& card) const {
  const std::string key = "Map" + card.mapID;
  // The free map counts as unlocked with no flag stored. For "010" the keys are "Map010",
  // "Map010BestScore" and "Map010TotalDrift".
  card.unlocked = Service<Prefs>().GetInt(key) == 1 || card.mapID == kFreeMap;
  Show(card.unlockedParent, card.unlocked);
  Show(card.lockedParent, !card.unlocked);
  SetText(card.bestScoreLabel, Grouped(Service<Prefs>().GetInt(key + "BestScore")));
  SetText(card.totalDriftLabel, Distance(key + "TotalDrift"));
}

MapKeeper* MainGarageManager::CurrentMap() const {
  const std::vector<Ref<MapKeeper>>& cards = maps.mapScroll->mapKeepers;
  return cards.empty() ? nullptr : cards[currentMapArrayNo].Get();
}

void MainGarageManager::ShowMapActions() {
  const MapKeeper* card = CurrentMap();
  Show(maps.selectButton, card && card->unlocked);
  Show(maps.unlockButton, card && !card->unlocked);
}

void MainGarageManager::CentreMap(int index) {
  // The arrows ask for one card either side, so at the first card the left one asks for -1, which
  // is ignored.
  if (index >= 0 && index < std::ssize(maps.mapScroll->mapKeepers)) maps.mapScroll->CentreOn(index);
}

void MainGarageManager::UnlockMap() {
  const MapKeeper* card = CurrentMap();
  // The first card is not for sale, whatever its flag says.
  if (!card || card->unlocked || currentMapArrayNo == 0) return;
  CentreMap(currentMapArrayNo);  // A strip that slid on would change what is being bought.
  Offer(card->mapPrice);
}

void MainGarageManager::UnlockMapYes() {
  // Relies on UnlockMap having found a card before the confirmation opened.
  MapKeeper& card = *CurrentMap();
  // Charge comes last, so a map already unlocked costs nothing, and a failed charge stores
  // nothing.
  if (card.unlocked || !Charge(card.mapPrice)) return;
  Service<Prefs>().SetInt("Map" + card.mapID, 1);
  // Reads the new flag back, which updates card.unlocked as well as the card's look.
  ShowMapCard(card);
  ShowPrize(dialogs.mapUnlockedParent, dialogs.mapUnlocked);
}

void MainGarageManager::SelectMap() {
  const MapKeeper* card = CurrentMap();
  if (!card) return;
  // OpenMaps looks for this ID to bring the strip back to the same map.
  Service<Prefs>().SetString("LastMap", card->mapID);
  TheManager::currentMapID = card->mapID;
  StartRoutine(LeaveFor(card->mapSceneName));
}

}  // namespace kb
