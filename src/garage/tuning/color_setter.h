// The colour and finish that a panel is previewing, and the controls that change them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "garage/tuning/hsb_color.h"

namespace kb {

class TuningShop;

namespace tuning {

/// "Body" stands for all the bodywork; any other part for itself.
std::vector<std::string_view> PartsPaintedWith(std::string_view part);
/// The shared material of a part, named as in the stored keys.
std::shared_ptr<Material> MaterialOf(std::string_view part);

}  // namespace tuning

/// Talks to the colour picker by messages to all that is under its parent: it sends "SetColor" and
/// "OnColorChange", and hears "SetHue" and "SetSaturationBrightness".
class TuningColorSetter : public Component {
 public:
  enum class PaintingType { kPaint, kMetal, kWindows, kVinyl, kCarLed };

  PaintingType paintingType = PaintingType::kPaint;
  std::vector<std::shared_ptr<Material>> materialsToSet;
  Color colorToSet = kBlack;  ///< Where the picker starts, or the chosen metal swatch.
  HsbColor color;
  float transparency = 1;  ///< The alpha of a tint or a vinyl.
  float softness = 0, metallic = 0;

  /// Moves the picker to `colorToSet`.
  void SetThumpPositions();
  void ApplyColor();
  void SetHue(float hue);
  void SetSaturationBrightness(Vec2 point);

  void OnCreate() override;
};

/// On the softness slider.
class ColorSoftnessSetter : public Component {
 public:
  static constexpr float kLeast = 0.75f, kRange = 0.25f;

  Ref<TuningColorSetter> tcs;

  void UpdateValue(float slider) { tcs->softness = slider * kRange + kLeast; }
};

/// On the transparency slider.
class WindowTransparencySetter : public Component {
 public:
  /// The slider's value over the alpha: glass is never quite solid.
  static constexpr float kScale = 1.1f;

  Ref<TuningColorSetter> tcs;

  void UpdateTransparencyValue(float slider) { tcs->transparency = slider / kScale; }
};

class SliderPercentage : public Component {
 public:
  Ref<Label> label;
  Ref<Slider> slider;

  void UpdateLabel();
  /// Moves the slider without setting off its handlers.
  void Load(float value);
};

/// A metal swatch.
class MetallicButton : public Component {
 public:
  Ref<TuningShop> mgm;
  Color metallicColor;
  float metallic = 0;
  int priceMultiplier = 1;

  void OnClick();
};

}  // namespace kb
