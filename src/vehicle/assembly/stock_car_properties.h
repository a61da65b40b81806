// A car template's factory values, and what the showroom notes beside them.
#pragma once

#include <array>

#include "core/career/stock_car.h"
#include "engine/scene/object.h"

namespace kb {

class StockCarProperties : public Component, public StockCar {
 public:
  explicit StockCarProperties(StockCar stock) : StockCar(std::move(stock)) {}

  float stockFrontPositionX = 0, stockRearPositionX = 0;  ///< m, of the right-hand wheels.
  std::array<Ref<Object>, 4> tiresFirst, rimsFirst;
};

}  // namespace kb
