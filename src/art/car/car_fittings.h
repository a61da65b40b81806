// What is bolted to a car's shell or stands inside it.
#pragma once

#include "art/car/car_marks.h"

namespace kb {

// These add to the right half of a car.
void AddBlocks(CarModel& half, const CarShape& car, CarDetail detail);
void AddSpoiler(CarModel& half, const CarShape& car, CarDetail detail);
void AddScoops(CarModel& half, const CarShape& car);
void AddMirror(CarModel& half, Vec3 foot);
void AddExhausts(CarModel& half, const CarShape& car, const BodyHalf& body);

// These add to the whole car, since they are not alike on both sides or lie across its middle.
void AddPlates(CarModel& whole, const CarShape& car, const BodyHalf& body, CarDetail detail);
void AddSpareWheel(CarModel& whole, const CarShape& car, const BodyHalf& body, CarDetail detail);
/// Seats and a steering wheel, set out round `whole.driverEye`.
void AddFurniture(CarModel& whole, const CarShape& car);

}  // namespace kb
