// The dashboards' texts, lamps and tint.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace kb {

class Vexa_DashboardInputs30;

/// Shows the model on its own object, 25 times a second. Every label and lamp is optional.
class DashboardDisplay : public Component {
 public:
  Ref<Label> RPMLabel, KMHLabel, GearLabel;
  Ref<Image> ABS, ESP, Park, Headlights;

  void OnEnable() override;

 protected:
  /// Everything but the speed.
  void ShowCommon(const Vexa_DashboardInputs30& inputs, bool neutral) const;

 private:
  virtual void Display(const Vexa_DashboardInputs30& inputs) const = 0;
  Routine LateDisplay();

  RoutineHandle displaying;
};

/// The full dashboard: it also has units and indicators, and shows neutral during a change of gear.
class Vexa_UIDashboardDisplay30 : public DashboardDisplay {
 public:
  Ref<Image> leftIndicator, rightIndicator;

 private:
  void Display(const Vexa_DashboardInputs30& inputs) const override;
};

/// The compact one.
class Vexa_WidgetDashboardDisplay30 : public DashboardDisplay {
  void Display(const Vexa_DashboardInputs30& inputs) const override;
};

/// Tints a dashboard's images, by three sliders if it has them.
class Vexa_DashboardColors30 : public Component {
 public:
  std::vector<Ref<Image>> huds;
  Color hudColor = kWhite;
  Ref<Slider> hudColor_R, hudColor_G, hudColor_B;

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool HasSliders() const { return hudColor_R && hudColor_G && hudColor_B; }
};

/// Writes a slider's value into a label. Unless they are wired, it looks above itself for the one and below
/// itself for the other.
class Vexa_UISliderTextReader30 : public Component {
 public:
  Ref<Slider> slider;
  Ref<Label> text;
  int decimals = 1;

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace kb
