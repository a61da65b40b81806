// The tiles of the race's pickers: one for each car, and one for each map.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "race/views/view_base.h"

namespace kb::race {

/// A locked one shows its lock and its price, and cannot be chosen.
class PickerButton : public Component {
 public:
  Ref<Image> imageLock;
  Ref<Image> imagePrice;  ///< A row that centres its two children: the price's label, then a coin.
  std::function<void(const std::string&)> OnSelected;

  void SetData(std::string newKey, int price, bool unlock);
  void SetPrice(int price);
  void SetUnlock(bool unlock);
  void ButtonClicked();

 private:
  std::string key;
  bool unlocked = false;
};

class MapButton : public PickerButton {};

class VehicleButton : public PickerButton {
 public:
  Ref<Label> textScoreMultiplier;

  void SetData(std::string newKey, int price, float scoreMultiplier, bool unlock);
  void SetScoreMultiplier(float multiplier);
};

}  // namespace kb::race
