// A car as it leaves the factory.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace kb {

struct StockCar {
  /// Holds one for each car, under its id; their order is the menu's.
  static constexpr std::string_view kFolder = "CarStock/";
  // Every car's paint starts with these.
  static constexpr float kPaintSoftness = 0.97f, kPaintMetallic = 0.1f;

  /// That car's; all zero for an id that no car has.
  static StockCar Of(std::string_view id);

  std::string carID;
  std::string stockRimID, stockTireSizeID;
  int price = 0;  ///< In the garage's cash.
  Color stockColor, stockRimColor, stockCaliperColor, stockWindowColor;
  float stockBodySoftness = 0, stockRimSoftness = 0, stockRimMetallic = 0;
  float stockTorque = 0, stockTopSpeed = 0, stockHandling = 0;
  Seconds stockGearDelay = 0;
  float stockTireTime = 0, stockDurability = 0;
  Degrees stockCamber = 0;
  float stockSuspensionHeight = 0;  ///< m
  float stockLevelPointMultiplier = 0;
  float stockCarViewDistance = 0;
  float weight = 0;  ///< kg
  /// The share of the weight that the rear wheels carry at rest. A car whose engine sits behind the cabin
  /// carries more there, which keeps its tail gripping under the throttle and pulls a slide straight.
  float rearWeight = 0.5f;
};

}  // namespace kb
