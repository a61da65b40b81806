/*
 * Fills the two pickers from price tables and fades them in and out. The base class ties its child
 * buttons to one handler and leaves their data to InitializeVehicleUnlockData, which both views
 * override. The leaving flag makes the handler ignore choices during a fade-out, when the buttons
 * are still on screen.
 */
#include "race/picker/picker_views.h"

#include "engine/ui/handlers.h"
#include "engine/ui/tweens.h"

namespace kb::race {
namespace {

constexpr Seconds kFadeTime{0.35f};

// What costs nothing is unlocked.
constexpr int kVehiclePrices[] = {0, 1000, 2000, 5000, 12000, 18000, 30000, 50000};
constexpr int kMapPrices[] = {0, 0, 20000, 80000};

}  // namespace

void PickerView::OnFirstFrame() {
  for (PickerButton* button : Owner().GetAllInChildren<PickerButton>())
    button->OnSelected = Calling(Ref(this), &PickerView::OnButtonSelected);
  content->padding.x = edgePading;
  content->gap = padding;
  InitializeVehicleUnlockData();
}

void PickerView::Show() {
  ViewBase::Show();
  leaving = false;
  canvasGroup->alpha = 0;
  // An earlier fade still running would write the same alpha, so it gives way to the new one.
  fade.Stop();
  fade = StartRoutine(tween::Alpha(canvasGroup, 1, kFadeTime));
}

void PickerView::Hide() {
  leaving = true;
  fade.Stop();
  fade = StartRoutine(FadeOut());
}

Routine PickerView::FadeOut() {
  co_await tween::Alpha(canvasGroup, 0, kFadeTime);
  ViewBase::Hide();
}

void PickerView::OnButtonSelected(const std::string& key) {
  if (!leaving) Raise(OnSelected, key);
}

void SelectVehicleView::InitializeVehicleUnlockData() {
  for (int i = 0; i < std::ssize(kVehiclePrices); ++i) {
    const int price = kVehiclePrices[i];
    // For i = 1 this gives "player_car_2", a price of 1000, a multiplier of 2 and a lock.
    vehicleButtons.at(i)->SetData(fmt::format("player_car_{}", i + 1), price, i + 1, price == 0);
  }
}

void SelectMapView::InitializeVehicleUnlockData() {
  for (int i = 0; i < std::ssize(kMapPrices); ++i)
    mapButtons.at(i)->SetData(fmt::format("map_{}", i + 1), kMapPrices[i], kMapPrices[i] == 0);
}

}  // namespace kb::race
