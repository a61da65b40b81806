// The small components that the garage's buttons call.
#pragma once

#include "garage/main_garage_manager.h"

namespace kb {

/// The front of the showroom's main buttons and of most of the tuning shop's.
class GameUI : public Component {
 public:
  Ref<Object> Pn_menu, Pn_selectMode;  ///< The showroom, and the choice of drive that takes its place.

  // The panels are swapped before the manager acts, so whatever DriveButton shows or hides has the
  // last word. BTN_BackSelectMode follows the same pattern on the way back.
  void BTN_Drive() {
    Hide(Pn_menu);
    Show(Pn_selectMode);
    Garage().DriveButton();
  }
  void BTN_BackSelectMode() {
    Show(Pn_menu);
    Hide(Pn_selectMode);
    Garage().OpenCars();
  }
  void BTN_FreeMode() { Garage().FreeModeButton(); }
  void BTN_TrafficMode() { Garage().TrafficModeButton(); }
  void BuyCar() { Garage().BuyCar(); }
  void BTN_Customize() { Garage().OpenVisual(); }
  void BackButton() { Garage().BackButton(); }
  void ConfirmationAskCustomization() { Garage().ConfirmationAskCustomization(); }
  void LargerRimButton() { Garage().LargerRimButton(); }
  void SmallerRimButton() { Garage().SmallerRimButton(); }

  // These three open a list for the family, whereas the methods below go straight to one panel.
  void OpenPaint() { Garage().OpenList(kPaint); }
  void OpenMetal() { Garage().OpenList(kMetal); }
  void OpenVinyls() { Garage().OpenList(kVinyls); }
  // The subject is more than a label: for vinyls it names the resource folder, and for metal it
  // picks the part whose materials are changed. It must match those names exactly.
  void OpenPlainVinyls() { Open(kVinyls, "Plain"); }
  void OpenColorfulVinyls() { Open(kVinyls, "Colorful"); }
  void OpenCamouflageVinyls() { Open(kVinyls, "Camouflage"); }
  void OpenFullMetal() { Open(kMetal, "Body"); }
  void OpenRimMetal() { Open(kMetal, "Rim"); }
  void OpenCaliperMetal() { Open(kMetal, "Caliper"); }
  void OpenHoodMetal() { Open(kMetal, "Hood"); }
  void OpenRoofMetal() { Open(kMetal, "Roof"); }
  void OpenLeds() { Open(kLeds); }
  void OpenWindowTint() { Open(kWindowTint); }
  void OpenRims() { Open(kRims); }
  void OpenTuningStance() { Open(kStance); }

 private:
  using enum tuning::Family;

  static MainGarageManager& Garage() { return MainGarageManager::Instance(); }
  // Passes on the address of the offer, which the shop goes on reading through its panel pointer.
  // OfferOf must therefore return an object that outlives the open panel. Families with a single
  // panel leave the subject empty.
  static void Open(tuning::Family family, std::string_view subject = "") {
    Garage().OpenPanel(&tuning::OfferOf(family, subject));
  }
};

class CarShopArrowsButton : public Component {
 public:
  Ref<MainGarageManager> mg;
  bool right = false, left = false;

  // The direction must be set before UpdateShowingCar, which reads it. If both flags are on, left
  // wins; if neither is, the car steps in whatever direction was used last.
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

  // One window and label can serve many question marks, each bringing its own text.
  void OnClick() {
    Show(questionParent);
    SetText(questionLabel, explanation);
  }
};

}  // namespace kb
