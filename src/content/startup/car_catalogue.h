// The cars of the game, in the menu's order, as assets/cars/catalogue.json lists them.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace kb {

struct CatalogueCar {
  std::string id;  ///< Three digits; the car's stored keys begin with them.
  std::string name;
  std::string body;  ///< The kind of body, such as "saloon".
  Color colour;      ///< Its stock paint.
  int coins = 0;     ///< Its price.
  int videos = 0;    ///< Rewarded videos that unlock it instead.
};

/// Never empty. Throws an AssetError that names the faulty field.
std::vector<CatalogueCar> ReadCarCatalogue(const AssetValue& file = AssetValue::Load("cars/catalogue.json"));

}  // namespace kb
