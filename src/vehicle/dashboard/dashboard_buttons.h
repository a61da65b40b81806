// The dashboards' switches. They find their cars in the scene.
#pragma once

#include <vector>

#include "engine/ui/slider.h"

namespace kb {

class Vexa_CarControllerV30;

class DashboardButton : public Component {
 public:
  Ref<Image> image;  ///< Optional. It is bright while what the button switches is on.
  Ref<Slider> gearSlider;
  int gearDirection = 0;  ///< The lever's position that was last applied.

  /// Looks for the cars again, and shows their state.
  virtual void Check() = 0;

  void OnEnable() override { Check(); }

 protected:
  void FindGearSlider();
  void Brighten(bool on) const;

  std::vector<Ref<Vexa_CarControllerV30>> carControllers;  ///< As of the last check.
};

/// A switch of the full dashboard. It acts on the cars that the player controls.
class Vexa_UIDashboardButton30 : public DashboardButton {
 public:
  enum class ButtonType {
    Start,
    ABS,
    ESP,
    TCS,
    Headlights,
    LeftIndicator,
    RightIndicator,
    Gear,
    Low,
    Med,
    High,
    SH,
    GearUp,
    GearDown,
    HazardLights,
    SlowMo
  };

  explicit Vexa_UIDashboardButton30(ButtonType type) : _buttonType(type) {}

  ButtonType _buttonType;

  void OnClicked();
  /// The lever is in drive at 0, in neutral up to half way, and in reverse beyond.
  void ChangeGear();
  void Check() override;

  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void Operate(Vexa_CarControllerV30& car) const;
  /// The driver aid that it switches, or null.
  bool* Aid(Vexa_CarControllerV30& car) const;
};

/// A switch of the compact dashboard. It acts on every car under control, a computer's too.
class Vexa_WidgetDashboardButton30 : public DashboardButton {
 public:
  enum class ButtonType { Start, ABS, ESP, TCS, Headlights, Gear };

  explicit Vexa_WidgetDashboardButton30(ButtonType type) : _buttonType(type) { gearDirection = 1; }

  ButtonType _buttonType;

  void OnClicked();
  /// Forward below 1, and reverse from there.
  void ChangeGear();
  void Check() override;

  void OnFirstFrame() override { FindGearSlider(); }

 private:
  /// What it switches, or null.
  bool* Switch(Vexa_CarControllerV30& car) const;
};

}  // namespace kb
