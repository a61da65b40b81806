/*
 * Leads from the car picker to the map picker to the race. The choices go into static fields of
 * GamePlayFlow, so they outlast this scene, and the race reads carName from there when it starts.
 * Once loading is set, neither a map nor the back button has an effect.
 */
#include "race/picker/start_menu_flow.h"

#include "engine/services/device.h"
#include "engine/ui/handlers.h"
#include "race/game_play_flow.h"
#include "race/picker/loading_screen.h"

namespace kb::race {

void StartMenuFlow::OnCreate() {
  selectVehicleView->OnSelected = Calling(Ref(this), &StartMenuFlow::OnVehicleSelected);
  selectMapView->OnSelected = Calling(Ref(this), &StartMenuFlow::OnMapSelected);
}

void StartMenuFlow::ExitButtonClicked() { Service<Device>().RequestQuit(); }

void StartMenuFlow::OnVehicleSelected(const std::string& key) {
  GamePlayFlow::carName = key;
  selectVehicleView->Hide();
  selectMapView->Show();
}

void StartMenuFlow::OnMapSelected(const std::string& key) {
  // The exchange returns the old value, so a second tap finds true and starts no second load.
  if (std::exchange(loading, true)) return;
  GamePlayFlow::mapName = key;
  LoadingScreen::Instance().LoadScene("PlayScene");
}

void StartMenuFlow::BackButtonClicked() {
  if (loading) return;
  if (selectMapView->Live()) {
    selectMapView->Hide();
    selectVehicleView->Show();
  } else if (selectVehicleView->Live()) {
    selectVehicleView->Hide();
  } else {
    World::Current().LoadScene("Menu");
  }
}

}  // namespace kb::race
