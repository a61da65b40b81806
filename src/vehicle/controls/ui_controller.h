// The axis behind an on-screen pedal or arrow: it rises while it is held and falls back when it is let go.
#pragma once

#include "engine/scene/component.h"
#include "vehicle/settings.h"

namespace kb {

/// A part of the control panel. It follows the shared settings unless it is given others.
class ControlPanelPart : public Component {
 public:
  Vexa_Settings30* VexaSettingsInstance = nullptr;  ///< A resource, which outlives every scene.

  Vexa_Settings30& VexaSettings() {
    if (!VexaSettingsInstance) VexaSettingsInstance = &Vexa_Settings30::Instance();
    return *VexaSettingsInstance;
  }
};

class Vexa_UIController30 : public ControlPanelPart {
 public:
  float input = 0;  ///< 0..1
  bool pressing = false;

  void OnPress(bool pressed) { pressing = pressed; }
  void OnPointerDown() { pressing = true; }
  void OnPointerUp() { pressing = false; }

  void OnFrame() override {
    const float rate = pressing ? VexaSettings().UIButtonSensitivity : -VexaSettings().UIButtonGravity;
    input = Clamp01(input + rate * Time().delta);
  }

  void OnDisable() override {
    input = 0;
    pressing = false;
  }
};

/// One set of widgets speaks both styles of event, so one axis serves both.
using Vexa_WidgetController30 = Vexa_UIController30;

}  // namespace kb
