/*
 * Turns race/race.json into a RaceSetup, giving each number an allowed range as it is read and
 * checking for empty lists at the end.
 */
#include "content/race/race_setup.h"

#include "engine/assets/assets.h"

namespace kb::race {
namespace {

// A bump slows the car to as little as this, and would never end if the car could not go so slowly.
constexpr float kHighestMinSpeed = 130;
constexpr float kMost = 2000;

}  // namespace

RaceSetup ReadRaceSetup() {
  const AssetValue file = AssetValue::Load("race/race.json");
  const AssetValue speed = file["speed"];
  // The ranges of minSpeed and maxSpeed meet at 130, so two values within them can be equal there,
  // but the minimum can't exceed the maximum.
  RaceSetup setup{.minSpeed = speed["min"].Float(1, kHighestMinSpeed),
                  .maxSpeed = speed["max"].Float(kHighestMinSpeed, kMost),
                  .brake = speed["brake"].Float(-kMost, 0),
                  .idle = speed["idle"].Float(-kMost, 0)};
  for (const AssetValue& car : file["cars"].Items()) {
    setup.cars.push_back({car["key"].Text(), car["model"].Text(), car["paint"].AsColor(),
                          car["scoreMultiplier"].Int(), car["gas"].Float(1, kMost),
                          car["steering"].Float(1, kMost)});
  }
  for (const AssetValue& map : file["maps"].Items()) setup.maps.push_back(map.Text());
  for (const AssetValue& id : file["traffic"].Items()) setup.traffic.push_back(id.Text());
  for (const AssetValue& paint : file["trafficPaints"].Items())
    setup.trafficPaints.push_back(paint.AsColor());
  // Each list needs at least one entry. The loops above simply do nothing on an empty one, so it
  // has to be caught here.
  for (const char* list : {"cars", "maps", "traffic", "trafficPaints"}) {
    if (file[list].Items().empty()) file[list].Fail("is empty");
  }
  return setup;
}

}  // namespace kb::race
