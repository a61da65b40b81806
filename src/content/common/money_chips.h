// The wallet as every screen shows it, and the coins that fly into it.
#pragma once

#include <functional>

#include "engine/ui/element.h"

namespace kb {

kit::Node<Image> CoinIcon(float size = 32);
/// The rules write the sum into `amount`. A reward's coins fly to the chip that is on show.
kit::Node<Image> CoinChip(Ref<Label>& amount);
kit::Node<Image> DiamondChip(Ref<Label>& amount);
/// The garage's money, which is kept apart from the coins.
kit::Node<Image> CashIcon(float size = 32);
kit::Node<Image> CashChip(Ref<Label>& amount);
/// Whichever of the two the open world pays in this scene: cash where it has a market, otherwise coins.
kit::Node<Image> PrizeIcon(float size = 32);

/// Veils an offer while the wallet holds less than its price. A tap on it still does what it did: for
/// most, it says why the offer cannot be taken.
void VeilWhileShort(Control& offer, std::function<int()> wallet, std::function<int()> price);

/// The kept DiamondEffect and the template of its flights.
void BuildCoinFlyIn();

}  // namespace kb
