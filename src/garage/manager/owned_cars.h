// What the store knows of the player's cars. The menu and the garage sell the same twelve.
#pragma once

#include <string_view>

#include "core/career/stock_car.h"

namespace kb::garage {

bool Owns(std::string_view carID);
/// Makes a car that was won in the menu or bought in the garage owned in both.
void ShareOwnership();
/// Stores the car's factory build under each of its keys that holds nothing yet.
void SetCarPrefs(const StockCar& car);

}  // namespace kb::garage
