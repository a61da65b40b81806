/*
 * Fills a picker's tile and turns a click into a choice: SetData stores the key and the lock, and
 * ButtonClicked hands that key to OnSelected while the tile is unlocked.
 */
#include "race/picker/picker_buttons.h"

namespace kb::race {

void PickerButton::SetData(std::string newKey, int price, bool unlock) {
  key = std::move(newKey);
  SetPrice(price);
  SetUnlock(unlock);
}

void PickerButton::SetPrice(int price) {
  SetText(imagePrice->Owner().Children().front()->Get<Label>(), fmt::to_string(price));
}

void PickerButton::SetUnlock(bool unlock) {
  unlocked = unlock;
  Show(imageLock, !unlock);
  Show(imagePrice, !unlock);
}

void PickerButton::ButtonClicked() {
  if (unlocked) Raise(OnSelected, key);
}

void VehicleButton::SetData(std::string newKey, int price, float scoreMultiplier, bool unlock) {
  PickerButton::SetData(std::move(newKey), price, unlock);
  SetScoreMultiplier(scoreMultiplier);
}

void VehicleButton::SetScoreMultiplier(float multiplier) {
  // The format rounds to a whole number: 3 reads "3x SCORE", and 1.5 would read "2x SCORE".
  SetText(textScoreMultiplier, fmt::format("{:.0f}x SCORE", multiplier));
}

}  // namespace kb::race
