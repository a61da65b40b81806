// The pictures on the mode cards: photographs of small models of each mode.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace kb::menu {

std::shared_ptr<Texture> FreeRoamPicture();
std::shared_ptr<Texture> TrafficRacePicture();
std::shared_ptr<Texture> ParkingPicture();

}  // namespace kb::menu
