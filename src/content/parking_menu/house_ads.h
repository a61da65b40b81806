// The pictures of the four advertised games, in the shapes that the parking mode's panels have room for.
#pragma once

#include "engine/ui/element.h"
#include "parking/manager/gmanager.h"
#include "parking/menu/house_ads.h"

namespace kb::Parking {

/// In a level scene, it fills an advertisement whenever the manager asks for one.
ADS& BuildHouseAds(Gmanager* manager = nullptr);

/// A button of 360x96. The caller says which link it opens.
kit::Node<Button> HouseAdStrip(AdBanner& banner);
/// A button of 96x96, likewise.
kit::Node<Button> HouseAdIcon(AdSpace& space);
/// A button of this height and 16:9, likewise.
kit::Node<Button> HouseAdPoster(AdSpace& space, float height);

/// The strip of a level's pause, completion or failure panel.
kit::Node<Button> HouseAdBanner(ADS& ads, Gmanager::HouseAd panel);
/// The manager's `static_game_ad`. Make it a child of the screen.
kit::Element FullScreenHouseAd(ADS& ads, Gmanager& manager);

}  // namespace kb::Parking
