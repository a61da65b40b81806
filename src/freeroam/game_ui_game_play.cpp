#include "freeroam/game_ui_game_play.h"

#include "core/ads/ads_manager.h"
#include "engine/ui/handlers.h"

namespace kb {

void GameUI_GamePlay::Pause() {
  AdsManager::instance->ShowAdUnit(Calling(controller, &Menu_GamePlay::PauseGame), "btn_pausefreemode");
}

void GameUI_GamePlay::Back_Garage() {
  const auto openMenu = [] {
    Time().scale = 1;
    World::Current().LoadScene("Menu");
  };
  AdsManager::instance->ShowAdUnit(openMenu, "back_freemode");
}

void GameUI_GamePlay::DoubleDrift() {
  AdsManager::instance->ShowRewardVideo(Calling(controller, &Menu_GamePlay::DoubleDrift), "DoubleDrift");
}

}  // namespace kb
