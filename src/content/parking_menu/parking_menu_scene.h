// The parking mode's own menu: three cars on a roof deck, its screens, its shop and its wheel.
#pragma once

namespace kb {

void BuildParkingMenuScene();

}  // namespace kb
