// The templates of the cars that are driven in parking levels.
#pragma once

#include <string>
#include <string_view>

namespace kb {

class Resources;

std::string ParkingCarPath(std::string_view id);
/// One of the parking menu's three, wearing what its shop has put on it.
std::string ShopCarPath(int car);
/// One for each car of the catalogue, and those three.
void DefineParkingCars(Resources& resources);

}  // namespace kb
