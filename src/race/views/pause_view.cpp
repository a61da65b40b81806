/*
 * Puts an ad between the menu button and BackToMenuAction, which the ad's callback raises.
 */
#include "race/views/pause_view.h"

#include "core/ads/ads_manager.h"
#include "engine/ui/handlers.h"

namespace kb::race {

void PauseView::MenuButtonClicked() {
  AdsManager::instance->ShowAdUnit(Calling(Ref(this), &PauseView::RaiseBackToMenu), "racingmode_revival",
                                   false);
}

}  // namespace kb::race
