// A pad of saturation and brightness over a strip of hues. It talks to the colour setter by messages.
#pragma once

#include "engine/ui/control.h"
#include "garage/tuning/hsb_color.h"

namespace kb {

class ColorPicker : public Component {
 public:
  Ref<Control> pad, strip;
  Ref<Image> padHandle, stripHandle;
  Ref<Object> audience;  ///< Everything under it hears the picker.

  void DragPad(const Pointer& finger) {
    audience->BroadcastMessage("SetSaturationBrightness", Share(*pad, finger));
  }
  void DragStrip(const Pointer& finger) { audience->BroadcastMessage("SetHue", Share(*strip, finger).x); }

  void OnCreate() override {
    for (const char* message : {"SetColor", "OnColorChange"})
      Expose<HsbColor>(message, [this](HsbColor color) { MoveHandles(color); });
  }

 private:
  static Vec2 Share(const Widget& area, const Pointer& finger) {
    return glm::clamp((finger.position - area.Bounds().min) / area.Bounds().Size(), 0.f, 1.f);
  }

  void MoveHandles(HsbColor color) {
    pad->color = stripHandle->color = ToRgb({color.h, 1, 1});
    padHandle->color = ToRgb(color).WithAlpha(1);
    padHandle->offset = (Vec2(color.s, color.b) - 0.5f) * pad->size;
    stripHandle->anchor.x = color.h;
  }
};

}  // namespace kb
