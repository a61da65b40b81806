// The parking menu's three cars, which are the first of the catalogue, and what assets/parking/shop.json
// gives them to wear.
#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "parking/shop/wardrobe.h"

namespace kb::Parking {

/// The same one for the whole run.
std::shared_ptr<Wardrobe> LoadWardrobe();
/// Gives every "Rim" of the model the rim that the wardrobe has for that car.
std::vector<Object*> FitShopRims(Object& model, int car);
/// A display car that wears whatever the wardrobe puts on it, now or later.
Object& BuildShopCar(int car, Degrees steering = 0);

}  // namespace kb::Parking
