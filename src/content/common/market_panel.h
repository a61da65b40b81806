// The diamond market's overlay, which the garage and the classic map share.
#pragma once

namespace kb {

class Resources;

/// "MenuObjects/MarketParent", with the offers of assets/market.json.
void DefineMarket(Resources& resources);

}  // namespace kb
