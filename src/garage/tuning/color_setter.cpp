/*
 * Holds the colour and finish being tried out and writes them straight into the car's shared
 * materials. The panels fill in the public fields first; the picker's messages then change hue,
 * saturation or brightness, and each change goes through ApplyColor. The result is broadcast from
 * the parent so that the picker's handles follow.
 */
#include "garage/tuning/color_setter.h"

#include "garage/tuning/tuning_shop.h"

namespace kb {

// Body paint spreads to the hood, roof and spoiler, while each of those can also be painted alone.
std::vector<std::string_view> tuning::PartsPaintedWith(std::string_view part) {
  if (part == "Body") return {"Body", "Hood", "Roof", "Spoiler"};
  return {part};
}

// Any name not listed, "Body" among them, ends at the main material.
std::shared_ptr<Material> tuning::MaterialOf(std::string_view part) {
  if (part == "Hood") return TheManager::hoodMat;
  if (part == "Roof") return TheManager::roofMat;
  if (part == "Spoiler") return TheManager::spoilerMat;
  if (part == "Rim") return TheManager::rimMat;
  return part == "Caliper" ? TheManager::caliperMat : TheManager::carMainMaterial;
}

void TuningColorSetter::OnCreate() {
  Expose<float>("SetHue", [this](float hue) { SetHue(hue); });
  Expose<Vec2>("SetSaturationBrightness", [this](Vec2 point) { SetSaturationBrightness(point); });
}

// Replaces the working colour with colorToSet, so it must run before ApplyColor when a panel
// opens.
void TuningColorSetter::SetThumpPositions() {
  color = ToHsb(colorToSet);
  Owner().Parent()->BroadcastMessage("SetColor", color);
}

void TuningColorSetter::ApplyColor() {
  using enum PaintingType;
  if (paintingType == kWindows || paintingType == kVinyl) color.a = transparency;
  // A vinyl's colour goes to the overlay and leaves the paint below untouched. Metal uses the
  // swatch's colour as given and ignores the picker.
  for (const auto& material : materialsToSet) {
    (paintingType == kVinyl ? material->overlayColor : material->color) =
        paintingType == kMetal ? colorToSet : ToRgb(color);
    // Underglow, windows and vinyls change colour only; gloss and metallic belong to paint and
    // metal.
    if (paintingType != kPaint && paintingType != kMetal) continue;
    material->gloss = TheManager::softnessMultiplier * softness;
    material->SetFloat("_ReflectionGlossiness", softness);
    material->metallic = metallic;
  }
  Owner().Parent()->BroadcastMessage("OnColorChange", color);
}

// The colour is kept as hue, saturation and brightness, so the hue survives a drag down to grey or
// black.
void TuningColorSetter::SetHue(float hue) {
  color.h = hue;
  ApplyColor();
}

void TuningColorSetter::SetSaturationBrightness(Vec2 point) {
  color.s = point.x;
  color.b = point.y;
  ApplyColor();
}

// Rounds to whole percent: a slider at 0.456 shows "% 46".
void SliderPercentage::UpdateLabel() {
  SetText(label, fmt::format("% {}", std::lrint(slider->Value() * 100)));
}

// Sets the slider silently so that loading a stored value doesn't count as a change by the player;
// the label must then be updated by hand.
void SliderPercentage::Load(float value) {
  slider->SetValueSilently(value);
  UpdateLabel();
}

// The fields are filled before ApplyColor reads them. The mark comes last because ChooseMetal
// clears every swatch, this one included.
void MetallicButton::OnClick() {
  TuningColorSetter& tcs = *mgm->shop.tuningColorSetter;
  tcs.colorToSet = metallicColor;
  tcs.metallic = metallic;
  tcs.ApplyColor();
  mgm->ChooseMetal(priceMultiplier);
  Owner().Get<Button>()->selected = true;
}

}  // namespace kb
