// Fits an object with everything that makes it drive.
#pragma once

#include "vehicle/controller/car_controller.h"

namespace kb {

struct CarModel;

/// Call it from a builder or a template. `car` gets a RigidBody, a collider and the controller, with wheels,
/// engine sounds, rim sparks and exhaust flames. The caller hangs the body's meshes on the controller's
/// `chassis`, and rims and tyres on its four wheel transforms, which are empty, unscaled, and spin. The
/// centre of mass lies between the axles so that the rear wheels carry `rearWeight` of the car.
Vexa_CarControllerV30& FitRunningGear(Object& car, const CarModel& model, float mass = 1400,
                                      float rearWeight = 0.5f);

}  // namespace kb
