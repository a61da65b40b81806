// The panels that work through the colour setter: paint, metal, underglow, tint and vinyls.
#include "core/prefs/prefs_x303.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "garage/tuning/color_setter.h"
#include "garage/tuning/tuning_shop.h"
#include "vehicle/assembly/body_parts.h"
#include "vehicle/assembly/stock_car_properties.h"

namespace kb {

using PaintingType = TuningColorSetter::PaintingType;

// Prepares the setter for a paint or metal panel: the materials of the chosen part and the
// softness stored for it. "Body" brings in four materials, any other part just one. It must run
// before anything reads materialsToSet.
void TuningShop::LoadFinish() {
  TuningColorSetter& setter = *shop.tuningColorSetter;
  setter.materialsToSet.clear();
  for (const std::string_view part : tuning::PartsPaintedWith(panel->subject))
    setter.materialsToSet.push_back(tuning::MaterialOf(part));
  // Used when no softness is stored yet. Rims have their own factory value per car; the painted
  // parts share one constant.
  const float stock = panel->subject == "Rim" ? scp->stockRimSoftness : StockCar::kPaintSoftness;
  setter.softness = Service<Prefs>().GetFloat(Key(fmt::format("Current{}Softness", panel->subject)), stock);
  // Turns softness into a slider position from 0 to 1 by taking off the least value and dividing
  // by the range.
  shop.softnessPercentage->Load((setter.softness - ColorSoftnessSetter::kLeast) /
                                ColorSoftnessSetter::kRange);
}

// The caller must set colorToSet first, since SetThumpPositions takes the handles' places from it.
void TuningShop::OpenPicker() {
  Show(shop.colorSetterParent);
  shop.tuningColorSetter->SetThumpPositions();
}

void TuningShop::OpenPaint() {
  TuningColorSetter& setter = *shop.tuningColorSetter;
  LoadFinish();
  setter.paintingType = PaintingType::kPaint;
  // The picker starts from the colour now on the car. The list is never empty here, because
  // PartsPaintedWith returns at least one part.
  setter.colorToSet = setter.materialsToSet.front()->color;
  setter.metallic = StockCar::kPaintMetallic;
  OpenPicker();
  Show(shop.softnessSlider);
  OfferInstall();
}

// Opens with no swatch chosen, so the softness slider, price and install offer wait for
// ChooseMetal.
void TuningShop::OpenMetal() {
  LoadFinish();
  shop.tuningColorSetter->paintingType = PaintingType::kMetal;
  for (Button* swatch : shop.metalSelectorParent->GetAllInChildren<Button>()) swatch->selected = false;
  Show(shop.metalSelectorParent);
}

// Called by a swatch after it has applied its colour. All marks are cleared here and the swatch
// then marks itself, so only one is ever selected. The multiplier scales the panel's base price
// before paintPrice sees it: with 2, a base of 500 goes in as 1000.
void TuningShop::ChooseMetal(int priceMultiplier) {
  for (Button* swatch : shop.metalSelectorParent->GetAllInChildren<Button>()) swatch->selected = false;
  Show(shop.softnessSlider);
  SetPrice(TheManager::paintPrice(panel->basePrice * priceMultiplier));
  OfferInstall();
}

void TuningShop::OpenLeds() {
  TuningColorSetter& setter = *shop.tuningColorSetter;
  setter.paintingType = PaintingType::kCarLed;
  setter.materialsToSet = {TheManager::carLedMat};
  setter.colorToSet = TheManager::carLedMat->color;
  OpenPicker();
  // Lit regardless of the stored switch, or the player couldn't see the colour being picked.
  SwitchUnderglow(*carKeeper, true);
}

void TuningShop::OpenWindowTint() {
  TuningColorSetter& setter = *shop.tuningColorSetter;
  setter.paintingType = PaintingType::kWindows;
  setter.materialsToSet = {TheManager::windowMat, TheManager::sideBackWindowMat};
  // Only the alpha of the stored tint is taken, falling back to the factory tint. ApplyColor later
  // puts it into the colour, because the picker itself handles only hue, saturation and
  // brightness.
  setter.transparency = PrefsX303::GetColor(Key("CurrentWindowColor"), scp->stockWindowColor).a;
  shop.transparencyPercentage->Load(setter.transparency * WindowTransparencySetter::kScale);
  OpenPicker();
  Show(shop.tintSlider);
}

void TuningShop::OpenVinyls() {
  TuningColorSetter& setter = *shop.tuningColorSetter;
  setter.paintingType = PaintingType::kVinyl;
  // The spoiler is left out, as it carries no vinyl.
  setter.materialsToSet = {TheManager::carMainMaterial, TheManager::hoodMat, TheManager::roofMat};
  setter.transparency = 1;
  // The panel's subject names the folder to list. UpdateShowingTexture then reads the selector's
  // array, so the selector must be filled first.
  OpenSelector(fmt::format("Vinyls/{}/", panel->subject), "", panel->subject != "Plain");
  UpdateShowingTexture();
}

// Puts the vinyl under the selector's index on all the chosen materials, as a preview.
void TuningShop::UpdateShowingTexture() {
  TuningColorSetter& setter = *shop.tuningColorSetter;
  const auto vinyl =
      World::Current().resources.Load<Texture>(selectorFolder + currentShowingArray[currentArrayNumber]);
  for (const auto& material : setter.materialsToSet) material->overlay = vinyl;
  // The first of each folder is blank, and has no colour to pick.
  Show(shop.colorSetterParent, currentArrayNumber != 0);
  // Each vinyl starts again from white, dropping any colour picked for the one before.
  // SetThumpPositions turns this into the working colour that ApplyColor then writes, so the three
  // steps can't change places.
  setter.colorToSet = kWhite;
  setter.SetThumpPositions();
  setter.ApplyColor();
}

}  // namespace kb
