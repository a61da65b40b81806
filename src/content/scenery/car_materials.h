// What a car's surfaces are made of, as they leave the factory. Each suits the like-named mesh of a CarModel.
#pragma once

#include "engine/render/material.h"

namespace kb::car_material {

Material Paint(Color colour);
Material Glass();
Material Trim();  ///< Also for the interior.
Material Chrome();
Material Rim();
Material Tyre();
Material Caliper();

Material HeadLamp(bool lit);
/// Unlit, it still glows a little, as a tail lamp.
Material BrakeLamp(bool lit);
Material ReverseLamp(bool lit);
Material Indicator(bool lit);

}  // namespace kb::car_material
