// The race's cars, maps and traffic, as assets/race/race.json lists them.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace kb::race {

/// The art is in metres; the race is in units of its own, 20 to a lane.
inline constexpr float kUnitsPerMetre = 6;

struct RaceCar {
  std::string key;
  std::string model;  ///< The id of the car in its picture.
  Color paint;
  int scoreMultiplier = 1;
  float gas = 0;       ///< Units a second, each second.
  float steering = 0;  ///< Units a second sideways.
};

struct RaceSetup {
  float minSpeed = 0;
  float maxSpeed = 0;
  float brake = 0;  ///< Units a second, each second; negative, like `idle`.
  float idle = 0;
  std::vector<RaceCar> cars;
  std::vector<std::string> maps;     ///< Each names a file beside race.json.
  std::vector<std::string> traffic;  ///< Ids of simple cars.
  std::vector<Color> trafficPaints;
};

RaceSetup ReadRaceSetup();

}  // namespace kb::race
