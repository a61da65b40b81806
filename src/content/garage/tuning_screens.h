// The screens of the tuning shop: the upgrades, the lists of what can be restyled, and the panel that does
// it.
#pragma once

#include "content/garage/garage_screens.h"
#include "content/garage/workshop.h"

namespace kb::garage {

/// They leave the top of the screen to the garage's back button, title and cash.
void BuildTuningScreens(TuningShop& shop, GameUI& front, const Workshop& workshop);

// Their pieces.

kit::Element UpgradePage(TuningShop& shop);
kit::Element TuningPanel(TuningShop& shop, GameUI& front);

/// A sum of cash.
kit::Node<Widget> PriceTag(Ref<Label>& label, const TextStyle& style);

}  // namespace kb::garage
