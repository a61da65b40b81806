/*
 * Puts an advertisement between a button and what the controller does about it. Each handler gives
 * AdsManager a callable and a placement name, and the controller acts only when that callable is
 * run. Rewards go through ShowRewardVideo, the rest through ShowAdUnit.
 */
#include "freeroam/game_ui_game_play.h"

#include "core/ads/ads_manager.h"
#include "engine/ui/handlers.h"

namespace kb {

void GameUI_GamePlay::Pause() {
  AdsManager::instance->ShowAdUnit(Calling(controller, &Menu_GamePlay::PauseGame), "btn_pausefreemode");
}

void GameUI_GamePlay::Back_Garage() {
  // Captures nothing, so it does not depend on this component still being there. The time scale
  // goes back to 1 first, so that a stopped or slowed clock is not carried into the menu.
  const auto openMenu = [] {
    Time().scale = 1;
    World::Current().LoadScene("Menu");
  };
  AdsManager::instance->ShowAdUnit(openMenu, "back_freemode");
}

void GameUI_GamePlay::StartEventAfter(const std::string& placement) {
  // Holds its own copy of the reference instead of `this`, and tests it when it runs, since the
  // controller may have gone while the advertisement was showing.
  const auto start = [controller = controller] {
    if (!controller) return;
    controller->PlayGame();
    Hide(controller->eventTriggerParent);
    controller->StartEvent();
  };
  AdsManager::instance->ShowAdUnit(start, placement);
}

void GameUI_GamePlay::CancelEvent() {
  const auto cancel = [controller = controller] {
    if (!controller) return;
    controller->PlayGame();
    controller->CancelEvent();
  };
  AdsManager::instance->ShowAdUnit(cancel, "leave_challengespause");
}

void GameUI_GamePlay::BTN_ReturnParkour() {
  AdsManager::instance->ShowAdUnit(Calling(controller, &Menu_GamePlay::ReturnParkour), "restart_parkour");
}

void GameUI_GamePlay::FinishedContinue() {
  AdsManager::instance->ShowAdUnit(Calling(controller, &Menu_GamePlay::FinishedContinue),
                                   "finishcontinue_challeges");
}

void GameUI_GamePlay::LeaveButton() {
  AdsManager::instance->ShowAdUnit(Calling(controller, &Menu_GamePlay::LeaveButton), "leave_challeges");
}

void GameUI_GamePlay::RetryButton() {
  AdsManager::instance->ShowAdUnit(Calling(controller, &Menu_GamePlay::RetryButton), "retry_challeges");
}

void GameUI_GamePlay::ExtraTime() {
  AdsManager::instance->ShowRewardVideo(Calling(controller, &Menu_GamePlay::ExtraTime), "ExtraTime");
}

void GameUI_GamePlay::BTN_NextParkourCheckpoint() {
  // Tested here as well as on the button, whose state is refreshed only when DiamondsChanged runs.
  if (!controller || !controller->CanSkip()) return;
  AdsManager::instance->ShowRewardVideo(Calling(controller, &Menu_GamePlay::NextParkourCheckpoint),
                                        "NextParkourCheckpoint");
}

void GameUI_GamePlay::DoubleDrift() {
  AdsManager::instance->ShowRewardVideo(Calling(controller, &Menu_GamePlay::DoubleDrift), "DoubleDrift");
}

}  // namespace kb
