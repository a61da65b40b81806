/*
 * Keeps the player's record as one JSON text in Prefs and works out the first session and the days
 * since installation. OnCreate loads or creates the record, and OnPause adds the time played and
 * saves it. Other code changes the record in memory, so such changes last only once Save has run.
 */
#include "core/analytics/database.h"

#include <nlohmann/json.hpp>

#include "core/analytics/tracker.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/wall_clock.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

constexpr std::string_view kRecordKey = "DATABASE";
constexpr std::string_view kInstalledKey = "DATE_INITIALIZED";
constexpr int kSkinCount = 27;
constexpr int kLevelsPerLoop = 380;

// Save and Load share this list, so a member missing here is not stored. The names are the stored
// keys: after a renaming, the old value is no longer found.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
  visit("level", record.level);
  visit("diamond", record.diamond);
  visit("curHop", record.curHop);
  visit("sound", record.sound);
  visit("haptic", record.haptic);
  visit("hopSkins", record.hopSkins);
  visit("timePlay", record.timePlay);
  visit("loopLevel", record.loopLevel);
  visit("countFullAds", record.countFullAds);
  visit("countRewardAds", record.countRewardAds);
}

}  // namespace

// Levels count from 0 within a loop: loop 2, level 4 shows as 2 * 380 + 4 + 1 = 765.
int GameData::GetLevelShow() const { return loopLevel * kLevelsPerLoop + level + 1; }

std::vector<bool> GameData::FirstSkinOnly() {
  std::vector<bool> skins(kSkinCount);
  skins.front() = true;
  return skins;
}

void Database::UnlockSkinHop(int index) {
  // An index out of range throws here, before the current skin changes or anything is saved.
  database.hopSkins.at(index) = true;
  database.curHop = index;
  Save();
}

void Database::OnCreate() {
  if (!instance) instance = this;
  Owner().KeepAcrossScenes();
  Prefs& prefs = Service<Prefs>();
  // Asked before Save, which creates the key.
  isFirstSession = !prefs.HasKey(kRecordKey);
  isFirstSession ? Save() : Load();

  if (const std::optional<DateTime> installed = ParseDate(prefs.GetString(kInstalledKey))) {
    // Whole days only: 47 hours count as 1.
    dayActive =
        static_cast<int>(std::chrono::duration_cast<std::chrono::days>(LocalNow() - *installed).count());
  } else {
    prefs.SetString(kInstalledKey, FormatDate(LocalNow()));
  }
}

void Database::OnPause() {
  database.timePlay += static_cast<int>(Time().now - lastTimePlay);
  // Moved forward so that the next pause adds only the time since this one.
  lastTimePlay = Time().now;
  Save();
  Tracker::SetUserProperties({USER_PROPERTIES_TYPE::time_play, std::to_string(database.timePlay)});
}

void Database::Load() {
  try {
    const auto json = nlohmann::ordered_json::parse(Service<Prefs>().GetString(kRecordKey));
    // A key that is absent keeps the member's present value, so older records still load.
    ForEachMember(database, [&](const char* name, auto& member) { member = json.value(name, member); });
  } catch (const nlohmann::json::exception& error) {
    log::Warn("The bookkeeping cannot be read and starts afresh: {}", error.what());
    // Members read before the error are dropped too, so no half-read record remains.
    database = {};
    Save();
  }
}

void Database::Save() const {
  nlohmann::ordered_json json;
  ForEachMember(database, [&](const char* name, const auto& member) { json[name] = member; });
  Service<Prefs>().SetString(kRecordKey, json.dump());
}

}  // namespace kb
