// The rim, parts and stance panels, and the selector that steps through rims, parts or vinyls.
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "garage/tuning/color_setter.h"
#include "garage/tuning/stance_setter.h"
#include "garage/tuning/tire_sizes.h"
#include "garage/tuning/tuning_shop.h"
#include "vehicle/assembly/body_parts.h"
#include "vehicle/assembly/part_keeper_simple.h"
#include "vehicle/assembly/part_properties.h"
#include "vehicle/assembly/stock_car_properties.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {

// Fills the selector from a resource folder and starts at `first`, or at the first name if `first`
// is not there. The caller still has to put the choice on the car.
void TuningShop::OpenSelector(std::string folder, std::string_view first, bool dots) {
  selectorFolder = std::move(folder);
  currentShowingArray = World::Current().resources.List(selectorFolder);
  currentArrayNumber = 0;
  for (int i = 0; i < std::ssize(currentShowingArray); ++i) {
    // Cuts the folder off in place and compares what is left, so "Wheels/Rims/07" becomes "07".
    // The loop must not stop at a match, since the later names need cutting too.
    if (currentShowingArray[i].erase(0, selectorFolder.size()) == first) currentArrayNumber = i;
  }
  for (size_t i = 0; i < shop.selectorDots.size(); ++i)
    Show(shop.selectorDots[i], dots && i < currentShowingArray.size());
  Show(shop.selectorDotsParent);
  ShowSelection();
}

void TuningShop::DisableSelectorArrow() {
  // At either end the arrow that would lead outside the list goes dead; with a single name both
  // do.
  shop.selectorUpArrow->interactable = currentArrayNumber > 0;
  shop.selectorDownArrow->interactable = currentArrayNumber + 1 < std::ssize(currentShowingArray);
}

void TuningShop::ShowSelection() {
  DisableSelectorArrow();
  for (int i = 0; i < std::ssize(shop.selectorDots); ++i)
    shop.selectorDots[i]->color = i == currentArrayNumber ? theme::kCyan : theme::kTrack;
  SetText(shop.selectorLabel, fmt::format("{} / {}", currentArrayNumber + 1, currentShowingArray.size()));
}

// Stops at the ends instead of wrapping round. The list must hold at least one name, or the upper
// bound would fall below zero.
void TuningShop::SelectorArrow(int direction) {
  currentArrayNumber =
      std::clamp<int>(currentArrayNumber + direction, 0, std::ssize(currentShowingArray) - 1);
  // Has to come before UpdateShowingPart, which hides the install button again when the part
  // reached is the fitted one.
  OfferInstall();
  ShowSelection();
  if (panel->family == tuning::Family::kVinyls) {
    clickAudioSource->PlayOneShot(visualSelectorClip);
    UpdateShowingTexture();
  } else {
    clickAudioSource->PlayOneShot(bodyPartsSelectorClip, 0.6f);
    panel->family == tuning::Family::kRims ? UpdateShowingRim() : UpdateShowingPart();
  }
}

void TuningShop::OpenBodyKit() {
  OpenSelector(BodyKitFolder(currentCarID, panel->subject), StoredBodyPart(currentCarID, panel->subject),
               true);
  // The hint is not needed here: UpdateShowingPart shows either the install button or the
  // installed mark from the start.
  Hide(shop.paintedSprite);
  UpdateShowingPart();
}

// Fits the part first, because its price is read from the fitted object. The stored id then
// decides whether it can be bought or counts as installed.
void TuningShop::UpdateShowingPart() {
  const std::string& id = currentShowingArray[currentArrayNumber];
  const Object& part = FitBodyPart(*currentPartKeeper->partsParentPosition, currentCarID, panel->subject, id);
  SetPrice(part.Get<PartProperties>()->price);
  const bool installed = id == StoredBodyPart(currentCarID, panel->subject);
  Show(shop.installedSprite, installed);
  Show(shop.installButton, !installed);
  Show(shop.customizationCostParent, !installed);
}

// The selector must be filled before UpdateTireSizeButton, which ends in UpdateShowingRim and
// reads the chosen name from it. The panel opens at the stock size and offers the purchase
// straight away.
void TuningShop::OpenRims() {
  OpenSelector("Wheels/Rims/", TheManager::currentRimID, false);
  Show(shop.rimPicture);
  Show(shop.rimSizeSetterParent);
  UpdateTireSizeButton();
  OfferInstall();
}

void TuningShop::UpdateTireSizeButton() { SetRimSizeLevel(tuning::getRimSizeLevel(scp->stockTireSizeID)); }

void TuningShop::SetRimSizeLevel(int level) {
  constexpr int kSmallestRim = 15;  // Inches, as the player reads them.
  currentRimSizeLevel = level;
  // The label goes through the tyre id, so it shows the size that is fitted: level 2 gives "050",
  // which is place 2 again, and 15 + 2 reads 17".
  SetText(shop.rimSizeLabel,
          fmt::format("{}\"", kSmallestRim + tuning::getRimSizeLevel(tuning::getTireSizeID(level))));
  UpdateShowingRim();
}

void TuningShop::UpdateShowingRim() {
  InstantiateCurrentRims(currentShowingArray[currentArrayNumber], tuning::getTireSizeID(currentRimSizeLevel));
  // Read from the first of the new rims, so the fitting has to come first.
  SetPrice(scp->rimsFirst.front()->Get<PartProperties>()->price);
  wheelShown.Emit(currentShowingArray[currentArrayNumber], tuning::getTireSizeID(currentRimSizeLevel));
}

// Serves both the preview and WearStoredBuild. The old wheels are destroyed while `scp` still
// refers to them; after the two assignments below those references would be gone. Empty places are
// skipped.
void TuningShop::InstantiateCurrentRims(std::string_view rimID, std::string_view tireSizeID) {
  for (const FourWheels& fitted : {scp->rimsFirst, scp->tiresFirst}) {
    for (const Ref<Object>& part : fitted) {
      if (part) part->Destroy();
    }
  }
  scp->rimsFirst = FitRims(currentPartKeeper->wheelPositions, rimID, tireSizeID);
  scp->tiresFirst = FitTires(currentPartKeeper->wheelPositions, "Standard", tireSizeID);
}

void TuningShop::OpenTuningStance() {
  TheManager::vexa_controller->steerInput = 0;
  TheManager::stockFrontPositionX = scp->stockFrontPositionX;
  TheManager::stockRearPositionX = scp->stockRearPositionX;
  // The sliders take the car's stance before the setter is shown, because it writes their values
  // to the car on each frame and would otherwise apply old ones. They move silently, so the two
  // percentage labels are updated by hand.
  shop.tuningStanceSetter->UpdateSliders();
  Show(shop.tuningStanceParent);
  shop.camberPercentage->UpdateLabel();
  shop.heightPercentage->UpdateLabel();
  SetPrice(TheManager::partPrice(panel->basePrice));
}

void TuningStanceSetter::UpdateSliders() {
  // The front left wheel stands for the whole car. Place turns its camber and suspension distance
  // into slider positions, and Camber() and Height() go the other way with Stored.
  Vexa_WheelCollider30& wheel = *TheManager::vexa_controller->FrontLeftWheelCollider;
  camberSlider->SetValueSilently(stored_law::kCamber.Place(wheel.camber));
  heightSlider->SetValueSilently(stored_law::kRideHeight.Place(wheel.wheelCollider().suspension.distance));
}

}  // namespace kb
