// The current car's figures, from its factory values and its stored upgrades.
#include "core/career/stock_car.h"
#include "core/prefs/stored_numbers.h"
#include "core/the_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"

namespace kb {

StockCar StockCar::Of(std::string_view id) {
  Resources& resources = World::Current().resources;
  const std::string path = std::string(kFolder).append(id);
  return resources.Has(path) ? *resources.Load<StockCar>(path) : StockCar{};
}

// Overwrites the figures with factory values, which also removes upgrades added earlier.
void TheManager::GetStockPerformanceValues() {
  const StockCar stock = StockCar::Of(currentCarID);
  engineTorqueToSet = stock.stockTorque;
  maxSpeedToSet = stock.stockTopSpeed;
  steerHelperToSet = stock.stockHandling;
  gearDelayToSet = stock.stockGearDelay;
  tireTime = stock.stockTireTime;
  durability = stock.stockDurability;
}

void TheManager::GetCurrentPerformanceValues() {
  const auto stored = [](const char* key) { return StoredNumber::Int(currentCarID + key, 0); };
  currentEngineLevel = stored("CurrentEngineLevel");
  currentTransmissionLevel = stored("CurrentTransmissionLevel");
  currentTurboLevel = stored("CurrentTurboLevel");
  currentTireLevel = stored("CurrentTireLevel");
  currentSuspensionLevel = stored("CurrentSuspensionLevel");
  currentChassisLevel = stored("CurrentChassisLevel");
}

// Adds the upgrades to whatever the figures hold, so the stock values must be set just before; a
// second call alone would count the upgrades twice. Engine 2 and turbo 3, for example, add 2 * 90
// + 3 * 40 = 300 torque.
void TheManager::GetPerformanceValues() {
  GetCurrentPerformanceValues();
  // Held as floats so that the divisions below keep their fractions: transmission 10 takes 10 /
  // 30, about 0.33, off the gear delay.
  const float engine = currentEngineLevel, transmission = currentTransmissionLevel, turbo = currentTurboLevel;
  const float suspension = currentSuspensionLevel;
  engineTorqueToSet += engine * 90 + turbo * 40;
  maxSpeedToSet += engine + transmission + turbo;
  gearDelayToSet -= transmission / 30;
  transmissionBarMultiplier = transmission * 0.01f;
  turboToSet = turbo / 14;
  tireTime += suspension / 3 + currentTireLevel;
  durability += suspension / 3 + currentChassisLevel + transmission * 0.25f;
}

// Starts from stock each time, so it can be called repeatedly. The results are not clamped: a
// torque below 1800 can make its figure negative.
void TheManager::GetNormalizedPerformanceValues() {
  GetStockPerformanceValues();
  GetPerformanceValues();
  normalizedTorque =
      transmissionBarMultiplier / 1.5f + (engineTorqueToSet - 1800) / 4500 + currentTurboLevel / 100.0f;
  // Maps a tire time of 17 to 0 and 62 to 1; the next line does the same for a durability of 3 and
  // 43.
  normalizedTires = (tireTime - 17) / 45;
  normalizedDurability = (durability - 3) / 40;
}

// Levels 0 and 1 give FWD, 2 to 9 RWD, and 10 upwards AWD. It uses the level that
// GetCurrentPerformanceValues read last, not the store.
std::string TheManager::defaultDrivelineTransmission() {
  if (currentTransmissionLevel < 2) return "FWD";
  return currentTransmissionLevel > 9 ? "AWD" : "RWD";
}

float TheManager::stockCarViewDistance() { return StockCar::Of(currentCarID).stockCarViewDistance; }

}  // namespace kb
