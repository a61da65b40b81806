// Cars to look at, with no physics. An id names a file of assets/cars/. Meshes are generated when first asked
// for, and shared from then on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kb {

class Material;
class Model;
struct CarModel;
struct Still;

struct CarDress {
  std::optional<Color> paint;      ///< Empty for the car's stock colour.
  std::string rim;                 ///< One of kRimIds; empty for the car's own.
  Degrees steering = 0;            ///< Of the front wheels, to the right.
  std::shared_ptr<Material> body;  ///< In place of `paint`: a material that others share.
};

std::shared_ptr<const CarModel> LoadCarModel(std::string_view id);
/// A left-hand wheel: "Tyre", "Rim" and "Caliper".
std::shared_ptr<const Model> LoadWheelModel(const std::string& rimId, const std::string& tyreId);

/// A new root object. Its children "Body", "Hood", "Roof" and any "Spoiler" share one material that is this
/// car's alone: change that to repaint it. Each child "Wheel" holds a "Rim", a "Tyre" and a "Caliper".
Object& BuildDisplayCar(std::string_view id, const CarDress& dress = {});
/// Adds the same car to a still, at its origin.
void PoseCar(Still& still, std::string_view id, const CarDress& dress = {});

}  // namespace kb
