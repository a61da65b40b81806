// What lies on a car's bodywork and follows it: lamps, grilles, stripes, and the seams between panels.
#pragma once

#include "art/car/car_cabin.h"
#include "art/car/car_model.h"

namespace kb {

inline constexpr Color kCarBlack = Color::Hex(0x15161A);

/// The mesh that details of that finish go into. Indicators go into the right-hand ones.
MeshData& MeshFor(CarModel& model, CarShape::Finish finish);

// These add to the right half of a car.
void AddMarks(CarModel& half, const CarShape& car, const BodyHalf& body, const CabinHalf& cabin,
              CarDetail detail);
void AddSeams(CarModel& half, const CarShape& car, const BodyHalf& body);

/// The point of the nose or the tail that is seen at (x, y) from straight ahead or behind.
Vec3 PointOnEnd(const CarShape& car, const BodyHalf& body, CarShape::Side side, Vec2 at);

}  // namespace kb
