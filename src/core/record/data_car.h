// The menu's car catalogue. It is configuration and is never saved.
#pragma once

#include <memory>
#include <vector>

namespace kb {

class Texture;

/// The two ways to get a car.
struct List_Data {
  int priceCoin = 0;
  int priceAds = 0;  ///< Rewarded videos to watch instead of paying.
};

/// Both lists are indexed like `Data_User::id_car`.
struct Data_Car {
  std::vector<std::shared_ptr<Texture>> sp_car;  ///< The cars' pictures in the shop.
  std::vector<List_Data> list_Data;
};

}  // namespace kb
