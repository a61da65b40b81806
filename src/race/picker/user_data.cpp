/*
 * Keeps the visit record as JSON under one preference key and counts the days of play. Load parses
 * the text and then compares its stored time with now; Save stamps the current time first, so that
 * the next load has a date to compare.
 */
#include "race/picker/user_data.h"

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/scene/wall_clock.h"
#include "engine/storage/prefs.h"

namespace kb::race {

// A key absent from the stored text leaves its field at the default instead of raising an error.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserData, activeCount, score, dayActive, session,
                                                fullAdsCount, rewardAdsCount, rated, lastActiveTime)

namespace {

constexpr std::string_view kKey = "user_data";

UserData Read(const std::string& text) {
  try {
    if (!text.empty()) return nlohmann::json::parse(text).get<UserData>();
  } catch (const nlohmann::json::exception& problem) {
    log::Warn("\"{}\" is unreadable: {}", kKey, problem.what());
  }
  return {};
}

}  // namespace

bool UserData::Load(bool forceReload) {
  if (IsLoaded() && !forceReload) return false;
  current = std::make_unique<UserData>(Read(Service<Prefs>().GetString(kKey)));
  current->OnAfterDeserialize();
  return true;
}

void UserData::Save() {
  if (!IsLoaded()) return;
  current->OnBeforeSerialize();
  Service<Prefs>().SetString(kKey, nlohmann::json(*current).dump());
}

void UserData::OnBeforeSerialize() { lastActiveTime = FormatDate(UtcNow()); }

void UserData::OnAfterDeserialize() {
  using std::chrono::days;
  const std::optional<DateTime> last = ParseDate(lastActiveTime);
  isDifferentDayFromLastSession = last && floor<days>(*last) != floor<days>(UtcNow());
  // Stored at 23:59 UTC and loaded at 00:01, the record gains a day. With no readable date,
  // dayActive goes from 0 to 1 and otherwise stays.
  if (isDifferentDayFromLastSession || (!last && dayActive == 0)) ++dayActive;
}

}  // namespace kb::race
