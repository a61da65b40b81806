/*
 * Writes the values of the dashboard's model into labels and lamps, and tints the dashboard's
 * images. A routine started on enabling wakes at a fixed interval and hands the model to the
 * derived class, which fills the shared part first and then adds its own speed text. The tint and
 * the slider reader run apart from this, every frame.
 */
#include "vehicle/dashboard/dashboard_displays.h"

#include <fmt/format.h>

#include "vehicle/dashboard/dashboard_inputs.h"

namespace kb {
namespace {

constexpr Seconds kRefreshTime = 0.04f;
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
constexpr Color kBrightAmber{1, 0.5f, 0, 1}, kDimAmber{0.5f, 0.25f, 0, 1};

std::string Whole(float value) { return std::to_string(std::lround(value)); }

void Write(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void Light(const Ref<Image>& lamp, bool on, Color lit, Color unlit = kWhite) {
  if (lamp) lamp->color = on ? lit : unlit;
}

}  // namespace

void DashboardDisplay::OnEnable() {
  // Ends the loop of an earlier enabling, so that two do not run side by side.
  displaying.Stop();
  displaying = StartRoutine(LateDisplay());
}

Routine DashboardDisplay::LateDisplay() {
  const Ref<Vexa_DashboardInputs30> inputs = Owner().Get<Vexa_DashboardInputs30>();
  while (true) {
    co_await Wait(kRefreshTime);
    if (Wired(inputs)) Display(*inputs);
  }
}

void DashboardDisplay::ShowCommon(const Vexa_DashboardInputs30& inputs, bool neutral) const {
  Write(RPMLabel, Whole(inputs.RPM));
  // Neutral wins over reverse, and the gear counts from 0, so 0 is written as 1.
  Write(GearLabel, neutral ? "N" : inputs.direction == 1 ? std::to_string(inputs.Gear + 1) : "R");
  Light(ABS, inputs.ABS, kRed);
  Light(ESP, inputs.ESP, kRed);
  Light(Park, inputs.Park, kRed);
  Light(Headlights, inputs.Headlights, kGreen);
}

void Vexa_UIDashboardDisplay30::Display(const Vexa_DashboardInputs30& inputs) const {
  using enum Vexa_CarControllerV30::IndicatorsOn;
  ShowCommon(inputs, inputs.NGear || inputs.changingGear);
  const bool miles = Vexa_Settings30::Instance().units == Vexa_Settings30::Units::MPH;
  Write(KMHLabel, Whole(inputs.ShownSpeed()) + (miles ? "\nMPH" : "\nKMH"));
  if (!leftIndicator || !rightIndicator) return;
  Light(leftIndicator, inputs.indicators == Left || inputs.indicators == All, kBrightAmber, kDimAmber);
  Light(rightIndicator, inputs.indicators == Right || inputs.indicators == All, kBrightAmber, kDimAmber);
}

void Vexa_WidgetDashboardDisplay30::Display(const Vexa_DashboardInputs30& inputs) const {
  ShowCommon(inputs, inputs.NGear);
  // Ignores the units setting: the speed is in km/h whatever the full dashboard shows.
  Write(KMHLabel, Whole(inputs.KMH));
}

void Vexa_DashboardColors30::OnCreate() {
  if (huds.empty()) SetEnabled(false);
  if (!HasSliders()) return;
  // The sliders take the starting colour before the first frame reads them back; otherwise their
  // own positions would replace it.
  hudColor_R->SetValue(hudColor.r);
  hudColor_G->SetValue(hudColor.g);
  hudColor_B->SetValue(hudColor.b);
}

void Vexa_DashboardColors30::OnFrame() {
  if (HasSliders()) hudColor = {hudColor_R->Value(), hudColor_G->Value(), hudColor_B->Value(), 1};
  for (const Ref<Image>& hud : huds) {
    // Each image keeps its own transparency.
    if (hud) hud->color = hudColor.WithAlpha(hud->color.a);
  }
}

void Vexa_UISliderTextReader30::OnCreate() {
  if (!slider) slider = Owner().GetInParents<Slider>();
  if (const auto labels = Owner().GetAllInChildren<Label>(); !text && !labels.empty()) text = labels.front();
}

void Vexa_UISliderTextReader30::OnFrame() {
  // The inner braces take the number of decimals: 0.456 with 1 gives 0.5.
  if (Wired(slider)) SetText(text, fmt::format("{:.{}f}", slider->Value(), decimals));
}

}  // namespace kb
