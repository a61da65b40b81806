// Pictures of real models for shop grids, with transparent backgrounds. Each is drawn once, when the
// interface first shows it; until then not even its model is generated.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/scenery/display_car.h"
#include "engine/render/still.h"

namespace kb {

inline constexpr ivec2 kCarPictureSize{512, 288};
inline constexpr ivec2 kWheelPictureSize{192, 192};

/// From the front three-quarters, its nose to the left.
std::shared_ptr<Texture> CarPicture(std::string_view id, const CarDress& dress = {});
/// A rim in a tyre, by their ids.
std::shared_ptr<Texture> WheelPicture(std::string_view rimId, std::string_view tyreId = "030");

/// Any model: `pose` adds the pieces, which are then framed from the direction `toViewer`. The same name
/// gives the same picture again.
std::shared_ptr<Texture> ModelPicture(const std::string& name, ivec2 size, Vec3 toViewer,
                                      const std::function<void(Still&)>& pose);

}  // namespace kb
