// What tells the player what to do and where to go: messages, the map and the arrow.
#include "core/the_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/resources.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/classic/menu_controller.h"
#include "freeroam/hud_scripts.h"
#include "freeroam/world/nav_arrow.h"

namespace kb {
namespace {

constexpr int kBeginnersReadingRate = 2, kReadingRate = 5;  // Characters a second.

// In UTF-8 the bytes of the form 10xxxxxx continue a character, so skipping them counts a
// three-byte Chinese character once.
int CountCharacters(std::string_view utf8) {
  return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

void MenuController::OpenMessage(std::string_view messageText) {
  SetText(messageLabel, messageText);
  // Whole division drops the fraction: the 15 characters of "Drift to score!" last 7 seconds at
  // level 0 and 3 at other levels.
  const int seconds = CountCharacters(messageText) / (eventLevel == 0 ? kBeginnersReadingRate : kReadingRate);
  if (Wired(messageFade)) messageFade->duration = static_cast<Seconds>(seconds);
  Replay(messageParent);
}

// The text is taken by value because the routine outlives the call that starts it. The real clock
// keeps the wait going while game time stands still.
Routine MenuController::OpenMessageYield(Seconds waitTime, std::string messageTextYield) {
  co_await Wait(waitTime, Clock::kReal);
  OpenMessage(messageTextYield);
}

void MenuController::OpenMap() {
  map = true;
  HoldDriving();
  Show(mapParent);
  Hide(TheManager::mapChallengeInfoParent);
  Show(topBarParent);
  UpdateTopBar();

  // A cursor whose challenge no longer exists is hidden.
  for (CursorProperties* cursor : mapParent->GetAllInChildren<CursorProperties>())
    cursor->Owner().SetActive(static_cast<bool>(cursor->eventProperties));
  const Object& car = *TheManager::carObject;
  // World x and z become the sheet's right and up. The heading is negated because the two turn in
  // opposite senses.
  carCursor->offset = Vec2{car.Position().x, car.Position().z} * mapScale;
  carCursor->rotation = -car.Euler().y;
  UiCenterMap();
}

void MenuController::UiCenterMap() {
  // The map has only just been shown, so its bounds must be laid out before they are measured.
  Service<Interface>().LayOut();
  const float spare = mapSheet->Bounds().Size().y - mapPanel->Bounds().Size().y;
  // With 1200 units to spare, a car at the middle scrolls to 600, and one 300 units north of it to
  // 300.
  mapPanel->ScrollTo(spare / 2 - carCursor->offset.y);
}

void MenuController::CloseMap() {
  map = false;
  Hide(mapParent);
  ReleaseDriving();
}

void MenuController::GuideToChallenge() {
  const Vec2 chosen = TheManager::mapChallengeInfoParent->Get<Widget>()->offset;
  for (const CursorProperties* cursor : mapParent->GetAllInChildren<CursorProperties>()) {
    // The card is matched to its cursor by exactly equal offsets, so it must be placed with the
    // cursor's own value. If two cursors share a place, the later one's arrow replaces the
    // earlier.
    if (cursor->eventProperties && cursor->Owner().Get<Widget>()->offset == chosen)
      InstantiateNavArrow(cursor->eventProperties->Owner(), *TheManager::carObject);
  }
  CloseMap();
}

void MenuController::InstantiateNavArrow(Object& lookTarget, Object& carPosition) {
  RemoveNavArrow();
  navArrow = Instantiate("Misc/NavArrow");
  if (!navArrow) return;
  auto& arrow = *navArrow->Get<NavArrow>();
  arrow.target = lookTarget;
  arrow.carTransform = carPosition;
}

void MenuController::RemoveNavArrow() {
  if (navArrow) std::exchange(navArrow, nullptr)->Destroy();
}

}  // namespace kb
