// The way into the race through its pickers: a car, then a map, then the loading screen.
#pragma once

#include "race/picker/picker_views.h"

namespace kb::race {

class StartMenuFlow : public Component {
 public:
  Ref<SelectVehicleView> selectVehicleView;
  Ref<SelectMapView> selectMapView;

  void PlayButtonClicked() { selectVehicleView->Show(); }
  void ExitButtonClicked();
  void OnVehicleSelected(const std::string& key);
  void OnMapSelected(const std::string& key);
  /// One step back: from the maps to the cars, from the cars to the start, and from there to the main menu.
  void BackButtonClicked();

  void OnCreate() override;

 private:
  bool loading = false;  ///< The loading screen passes touches until it has faded in a little.
};

}  // namespace kb::race
