// The race's two pickers: a sideways list of cars, and one of maps. Nothing unlocks a locked entry.
#pragma once

#include <vector>

#include "race/picker/picker_buttons.h"

namespace kb::race {

class PickerView : public ViewBase {
 public:
  Ref<Widget> content;  ///< The scrolling row of buttons.
  Ref<Widget> canvasGroup;
  float edgePading = 50;
  float padding = 50;  ///< Between buttons.
  std::function<void(const std::string&)> OnSelected;

  void Show() override;
  void Hide() override;
  void OnButtonSelected(const std::string& key);

  void OnFirstFrame() override;

 private:
  /// Gives each button its key, price and lock.
  virtual void InitializeVehicleUnlockData() = 0;
  Routine FadeOut();

  RoutineHandle fade;
  bool leaving = false;
};

class SelectVehicleView : public PickerView {
 public:
  std::vector<Ref<VehicleButton>> vehicleButtons;  ///< At least eight.

 private:
  void InitializeVehicleUnlockData() override;
};

class SelectMapView : public PickerView {
 public:
  std::vector<Ref<MapButton>> mapButtons;  ///< At least four.

 private:
  void InitializeVehicleUnlockData() override;
};

}  // namespace kb::race
