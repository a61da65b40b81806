// The small components that the garage's buttons call.
#pragma once

#include "garage/main_garage_manager.h"

namespace kb {

/// The front of the showroom's main buttons. Those of the tuning shop call the controller directly.
class GameUI : public Component {
 public:
  void BTN_Drive() { Garage().DriveButton(); }
  void BTN_BackSelectMode() { Garage().OpenCars(); }
  void BTN_FreeMode() { Garage().FreeModeButton(); }
  void BTN_TrafficMode() { Garage().TrafficModeButton(); }
  void BuyCar() { Garage().BuyCar(); }
  void BTN_Customize() { Garage().OpenVisual(); }
  void BackButton() { Garage().BackButton(); }

 private:
  static MainGarageManager& Garage() { return MainGarageManager::Instance(); }
};

class CarShopArrowsButton : public Component {
 public:
  Ref<MainGarageManager> mg;
  bool right = false, left = false;

  void OnClick() {
    if (right) mg->currentDirection = 1;
    if (left) mg->currentDirection = -1;
    mg->UpdateShowingCar();
  }
};

class QuestionMarkButton : public Component {
 public:
  std::string explanation;
  Ref<Object> questionParent;
  Ref<Label> questionLabel;

  void OnClick() {
    Show(questionParent);
    SetText(questionLabel, explanation);
  }
};

}  // namespace kb
