// The templates of the cars that are driven in parking levels.
#pragma once

#include <string>
#include <string_view>

namespace kb {

class Resources;

std::string ParkingCarPath(std::string_view id);
/// One for each car of the catalogue.
void DefineParkingCars(Resources& resources);

}  // namespace kb
