/*
 * Keeps what the player owns and how each car is built in the preferences, under keys that start
 * with the car's ID. A car's own ID is its ownership flag, and the ID plus a name from the factory
 * build holds one setting. Ownership is also matched with the unlock list of the saved record,
 * while factory values fill only the gaps.
 */
#include "garage/manager/owned_cars.h"

#include <variant>

#include "core/prefs/prefs_x303.h"
#include "core/record/data_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"

namespace kb::garage {
namespace {

using Value = std::variant<std::string, float, Color>;

// The names lack the car's ID, which SetCarPrefs puts in front. An entry added here also reaches
// cars that already have a build, the next time SetCarPrefs runs for them.
std::vector<std::pair<std::string, Value>> FactoryBuild(const StockCar& car) {
  std::vector<std::pair<std::string, Value>> build{
      {"CurrentSpoilerID", "010"},
      {"CurrentRoofScoopID", "010"},
      {"CurrentTireSizeID", car.stockTireSizeID},
      {"CurrentTireType", "Standard"},
      {"CurrentRimID", car.stockRimID},
      {"CurrentVinylType", "Plain"},
      {"CurrentVinylName", "000"},
      {"CurrentVinylColor", kWhite},
      {"CurrentWindowStickerColor", kWhite},
      {"CurrentWindowStickerID", "000"},
      {"CurrentWindowStickerType", "First"},
      {"CurrentRimColor", car.stockRimColor},
      {"CurrentTireSideID", "010"},
      {"CurrentRimSoftness", car.stockRimSoftness},
      {"CurrentRimMetallic", car.stockRimMetallic},
      {"CurrentWindowColor", car.stockWindowColor},
      {"CurrentBuildType", "Street"},
      {"CurrentWeight", car.weight},
      {"CurrentSuspensionHeightValue", car.stockSuspensionHeight},
      {"CurrentCamberValue", car.stockCamber},
      {"StockCarViewDistance", car.stockCarViewDistance},
      {"CurrentCarPointMultiplier", car.stockLevelPointMultiplier},
  };
  // Adds three entries for each part, such as "CurrentHoodColor", "CurrentHoodSoftness" and
  // "CurrentHoodMetallic". The caliper alone has a colour of its own; the others share the car's.
  for (const std::string part : {"Body", "Hood", "Roof", "Spoiler", "Caliper"}) {
    build.emplace_back("Current" + part + "Color",
                       part == "Caliper" ? car.stockCaliperColor : car.stockColor);
    build.emplace_back("Current" + part + "Softness", StockCar::kPaintSoftness);
    build.emplace_back("Current" + part + "Metallic", StockCar::kPaintMetallic);
  }
  return build;
}

}  // namespace

bool Owns(std::string_view carID) { return Service<Prefs>().GetInt(carID) == 1; }

void ShareOwnership() {
  Resources& resources = World::Current().resources;
  const std::vector<std::string> paths = resources.List(StockCar::kFolder);
  std::vector<Item>& won = Data_Manager::Instance->data.list_unlock.items;
  // Cars and record items are paired by position, so the folder's listing must keep the record's
  // order. Whatever the longer list has beyond the shorter is left alone.
  for (size_t i = 0; i < std::min(paths.size(), won.size()); ++i) {
    const std::string& id = resources.Load<StockCar>(paths[i])->carID;
    // Ownership spreads both ways and is not revoked: a bought car becomes unlocked in the record,
    // and one unlocked there gets its flag in the preferences.
    won[i].unlock |= Owns(id);
    if (won[i].unlock) Service<Prefs>().SetInt(id, 1);
  }
}

void SetCarPrefs(const StockCar& car) {
  Prefs& prefs = Service<Prefs>();
  for (const auto& [name, value] : FactoryBuild(car)) {
    const std::string key = car.carID + name;
    // What the store holds is the player's own build of this car, which may have been paid for in the tuning
    // shop, so neither a purchase nor the first tuning of a car won in the menu wipes it.
    if (prefs.HasKey(key)) continue;
    // A value holds one of the three types, so just one of these writes happens.
    if (const auto* text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
    if (const auto* number = std::get_if<float>(&value)) prefs.SetFloat(key, *number);
    if (const auto* color = std::get_if<Color>(&value)) PrefsX303::SetColor(key, *color);
  }
}

}  // namespace kb::garage
