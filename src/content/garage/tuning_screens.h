// The screens of the tuning shop: the upgrades, the lists of what can be restyled, and the panel that does
// it.
#pragma once

#include "content/garage/workshop.h"
#include "engine/ui/kit.h"
#include "garage/tuning/tuning_shop.h"

namespace kb::garage {

/// They leave the top of the screen to the garage's back button, title and cash.
void BuildTuningScreens(TuningShop& shop, const Workshop& workshop);

// Their pieces.

kit::Element UpgradePage(TuningShop& shop);
kit::Element TuningPanel(TuningShop& shop);

/// A sum of cash.
kit::Node<Widget> PriceTag(Ref<Label>& label, const TextStyle& style);
/// The name of a button's handler: the button layer's, for those that it forwards, or else the controller's.
std::string TuningHandler(std::string_view method);

}  // namespace kb::garage
