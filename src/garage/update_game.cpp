/*
 * Copies the settings of each player's cars to keys that begin with the player's name.
 * UpdateCareerCurrentCarBug pairs car ids with numbers and gives MoveBuild a Mover for each pair,
 * which reads under the old beginning and writes under the new one. For player "P", id "A" and
 * number "2", "A2CurrentRimID" goes to "P" followed by the same key. The old keys stay, and a
 * second run would overwrite the new ones.
 */
#include "garage/update_game.h"

#include "core/prefs/prefs_x303.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

using Names = std::initializer_list<const char*>;

/// Copies one car's settings. Each call takes the names between a beginning and an ending.
struct Mover {
  // Both are whole beginnings of keys, with the car's number included, and are put in front of
  // each name as they stand.
  std::string from, to;
  Prefs& prefs = Service<Prefs>();

  void Texts(const std::string& begin, Names names, const char* end) const {
    for (const char* name : names)
      prefs.SetString(to + begin + name + end, prefs.GetString(from + begin + name + end));
  }
  void Ints(const std::string& begin, Names names, const char* end) const {
    for (const char* name : names)
      prefs.SetInt(to + begin + name + end, prefs.GetInt(from + begin + name + end));
  }
  // Without an ending the name closes the key, as in "CurrentCamber".
  void Floats(const std::string& begin, Names names, const char* end = "") const {
    for (const char* name : names)
      prefs.SetFloat(to + begin + name + end, prefs.GetFloat(from + begin + name + end));
  }
  // Reads and writes through PrefsX303, so this code need not know how a colour is laid out in
  // storage.
  void Colors(Names names) const {
    for (const char* name : names)
      PrefsX303::SetColor(to + "Current" + name + "Color",
                          PrefsX303::GetColor(from + "Current" + name + "Color"));
  }
};

// The lists here are the whole of what is carried over: a setting that is not named stays behind
// under the old key. The spelling has to match the stored keys exactly.
void MoveBuild(const Mover& move) {
  move.Texts("Current",
             {"BackBumper", "FrontBumper", "Hood", "SidePanel", "WideBody", "Spoiler", "RoofScoop", "Led",
              "Bar", "TireSize", "Rim", "TireSide"},
             "ID");
  move.Texts(
      "Current",
      {"Tire", "Rim", "Vinyl", "Build", "FrontWindowSticker", "BackWindowSticker", "SideWindowSticker"},
      "Type");
  move.Texts("Current", {"Vinyl"}, "Name");
  move.Ints("", {"Electric"}, "Level");
  // Current and stock levels share their names, so the 12 names make 24 keys, from
  // "CurrentEngineLevel" to "StockFuelTankLevel".
  for (const char* begin : {"Current", "Stock"})
    move.Ints(begin,
              {"Engine", "Transmission", "Gear", "NOS", "Turbo", "Supercharger", "Steering", "Tire",
               "Suspension", "Brake", "ECU", "FuelTank"},
              "Level");
  move.Floats("Stock", {"Torque", "TopSpeed", "Handling", "GearDelay", "CarViewDistance"});
  for (const char* end : {"Softness", "Metallic"})
    move.Floats("Current",
                {"Vinyl", "Spoiler", "Hood", "Roof", "RoofScoop", "TrunkLid", "WideBody", "RearBumper",
                 "FrontBumper", "Doors", "SideSkirts", "HoodInlet", "Caliper", "Bar", "Rim"},
                end);
  move.Floats("Current", {"Weight", "SuspensionHeight", "Camber", "CarAttraction", "CarPointMultiplier"});
  move.Colors({"RearBumper", "FrontBumper", "SideSkirts", "WideBody",  "Doors",       "Hood",
               "Roof",       "TrunkLid",    "Spoiler",    "HoodInlet", "RoofScoop",   "Caliper",
               "Led",        "Bar",         "Rim",        "Vinyl",     "FrontWindow", "RearWindow",
               "SideWindow", "FrontLight",  "RearLight"});
  // Not copied but set to "000", whatever the old keys hold.
  for (const char* window : {"Front", "Rear", "Side"})
    move.prefs.SetString(move.to + "Current" + window + "WindowStickerID", "000");
}

}  // namespace

// The two lists run side by side: the number at a place belongs to the id at the same place. With
// three ids and two numbers, the first two cars are copied.
void UpdateGame::UpdateCareerCurrentCarBug() {
  for (const std::string& player : PrefsX303::GetStringArray("PlayerNames")) {
    const std::vector<std::string> ids = PrefsX303::GetStringArray(player + "MyCarsID");
    const std::vector<std::string> numbers = PrefsX303::GetStringArray(player + "MyCarsNo");
    // A car without a number has no keys to copy.
    for (size_t j = 0; j < std::min(ids.size(), numbers.size()); ++j)
      MoveBuild({.from = ids[j] + numbers[j], .to = player + ids[j] + numbers[j]});
  }
}

}  // namespace kb
