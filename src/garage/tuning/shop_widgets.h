// The parts of the tuning shop's screens that its rules show, hide and fill.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "garage/tuning/offers.h"

namespace kb {

class SliderPercentage;
class TuningColorSetter;
class TuningStanceSetter;

namespace tuning {

struct UpgradeWidgets {
  struct Card {
    Ref<Label> levelLabel, priceLabel;
    Ref<Image> fillCircle;
    Ref<Object> maxObject, button;
  };

  Ref<Object> upgradeParent;
  std::array<Card, kUpgrades.size()> cards;
  Ref<Object> upgradeEffectParent, upgradeEffectArrow;
};

struct ShopWidgets {
  Ref<Object> visualParent;
  // One of these pages shows at a time.
  Ref<Object> visualButtonsParent, paintButtonsParent, metalButtonsParent, vinylButtonsParent;
  Ref<Object> partsParent, panelParent;

  // Each panel shows some of the rest.
  Ref<Label> panelTitle, installTextLabel, customizationCostLabel;
  Ref<Object> installButton, customizationCostParent;
  Ref<Object> paintedSprite;    ///< The hint that stands in for the install button.
  Ref<Object> installedSprite;  ///< Stands in for it while the part on show is the fitted one.
  Ref<TuningColorSetter> tuningColorSetter;
  Ref<Object> colorSetterParent, metalSelectorParent, softnessSlider, tintSlider;
  Ref<SliderPercentage> softnessPercentage, transparencyPercentage;

  Ref<Object> selectorDotsParent, rimPicture, rimSizeSetterParent;
  Ref<Button> selectorUpArrow, selectorDownArrow;  ///< To the one before, and to the one after.
  Ref<Label> selectorLabel, rimSizeLabel;
  std::vector<Ref<Image>> selectorDots;

  Ref<Object> tuningStanceParent;
  Ref<TuningStanceSetter> tuningStanceSetter;
  Ref<SliderPercentage> camberPercentage, heightPercentage;
};

}  // namespace tuning
}  // namespace kb
