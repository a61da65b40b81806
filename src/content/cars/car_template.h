// The objects of one car, in each of its forms. Call these from a builder or a template.
#pragma once

#include <memory>

#include "core/career/stock_car.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kb {

class Vexa_CarControllerV30;

/// Drivable, in the shared materials, and without rims or tyres: the assembly fits those.
void WireCareerCar(Object& root, const StockCar& stock);
/// The same body without physics.
void WireShowCar(Object& root, const StockCar& stock);
void WireCarShadow(Object& root, std::string_view id);

/// Drivable and complete with its stock wheels, in a paint of its own; it leaves TheManager alone.
Vexa_CarControllerV30& WireStandaloneCar(Object& root, const StockCar& stock,
                                         const std::shared_ptr<Material>& paint);

}  // namespace kb
