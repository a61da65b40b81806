// What is bolted to a car's shell or stands inside it.
#pragma once

#include <functional>

#include "art/car/car_marks.h"

namespace kb {

// These add to the right half of a car.
void AddBlocks(CarModel& half, const CarShape& car, CarDetail detail);
void AddSpoiler(CarModel& half, const CarShape& car, CarDetail detail);
/// A cowl that opens forwards and sinks into the surface behind, whose `height` is given by x and z.
void AddScoop(MeshData& painted, MeshData& trim, const CarShape::Scoop& scoop,
              const std::function<float(float, float)>& height);
void AddScoops(CarModel& half, const CarShape& car);
void AddMirror(CarModel& half, Vec3 foot);
void AddExhausts(CarModel& half, const CarShape& car, const BodyHalf& body);

/// Lays out a vinyl as vinyls.h describes, and darkens the paint towards the sills, which less sky reaches.
void FinishPaint(MeshData& mesh, const CarShape& car);

// These add to the whole car, since they are not alike on both sides or lie across its middle.
void AddPlates(CarModel& whole, const CarShape& car, const BodyHalf& body, CarDetail detail);
void AddSpareWheel(CarModel& whole, const CarShape& car, const BodyHalf& body, CarDetail detail);
/// Seats and a steering wheel, set out round `whole.driverEye`.
void AddFurniture(CarModel& whole, const CarShape& car);

}  // namespace kb
