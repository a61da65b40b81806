// The traffic race's scenes: "RacingGame", the same race as "PlayScene", and "RacePicker", which leads to it.
#pragma once

namespace kb {

class World;

void RegisterRace(World& world);

}  // namespace kb
