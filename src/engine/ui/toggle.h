// An on-off switch. The switch is drawn at the control's right end, and a tap anywhere on the control flips
// it.
#pragma once

#include "engine/ui/control.h"

namespace kb {

class Toggle : public Control {
 public:
  static constexpr float kSwitchWidth = 60;

  Handlers<bool> onValueChanged;

  /// Notifies if that is a change.
  void SetOn(bool wanted);
  /// For building a screen: the handlers do not hear of it.
  void SetOnSilently(bool wanted) { on = wanted; }

  std::vector<std::string> HandlerNames() const override;
  void Paint(Painter& painter) const override;

 private:
  void OnFingerUp(const Pointer& pointer, bool tapped) override;

  bool on = false;
};

}  // namespace kb
