/*
 * Owns the player record while the game runs: it loads the record at the start, saves it on pause
 * and quit, and counts sessions on resume. OnCreate publishes the object as Instance, through
 * which other code reaches `data`. The record travels as JSON under one key, and a loaded one is
 * repaired before it replaces `data`.
 */
#include "core/record/data_manager.h"

#include <cstdint>

#include "core/prefs/stored_numbers.h"
#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/wall_clock.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

constexpr std::string_view kClearedKey = "Clear_data";
constexpr std::string_view kRecordKey = "Data_User";
constexpr std::string_view kUnreadableRecordKey = "Data_User_unreadable";

/// Drops whatever an older installation left behind.
void ClearStoreOnce() {
  Prefs& prefs = Service<Prefs>();
  if (prefs.HasKey(kClearedKey)) return;
  prefs.DeleteAll();
  // Set after DeleteAll, which would wipe it and make every start clear the store.
  prefs.SetInt(kClearedKey, 1);
}

}  // namespace

int LevelInLoop(int level, int levelLoop) {
  if (levelLoop == 0) return level;
  // Widened, so that no stored level can overflow.
  return static_cast<int>((std::int64_t{level} - 1) % levelLoop + 1);
}

void Data_Manager::AddCoins(int amount) {
  data.cash = StoredNumber::Added("Data_User.cash", data.cash, amount);
}

void Data_Manager::Get_levelGame() { data.level_game = LevelInLoop(data.level, level_loop); }

void Data_Manager::Get_ColorCar(int idcar) {
  if (!mat_CarColor) {
    CountSkippedStep();
    return;
  }
  mat_CarColor->SetColor("_ColorA", data.data_car.at(idcar).color);
}

bool Data_Manager::CheckNewDay() const {
  // A time that cannot be read counts as due: claiming the reward then writes a good one.
  const std::optional<DateTime> due = ParseDate(data.timedailybonus);
  return !due || *due <= UtcNow();
}

void Data_Manager::LogEventAnalytics(const std::string& name) const {
  if (analyticsIsReady) Outside<Analytics>().LogEvent(name);
}

void Data_Manager::SaveData() {
  // Emitted before the record is turned into text, so that what listeners change in `data` is
  // saved too.
  saving.Emit();
  Service<Prefs>().SetString(kRecordKey, ToJson(data));
  data.lastActiveTime = FormatDate(UtcNow());
}

void Data_Manager::OnCreate() {
  stategame = StateGame::Loading;
  Service<Device>().targetFrameRate = kFramesPerSecond;
  Owner().KeepAcrossScenes();
  Instance = this;
  // Clearing must precede loading, and the looped level is worked out last because it needs the
  // loaded one.
  ClearStoreOnce();
  LoadData();
  Get_levelGame();
}

void Data_Manager::OnPause() { SaveData(); }

void Data_Manager::OnResume() { StartRoutine(RecordSession()); }

void Data_Manager::OnQuit() { SaveData(); }

void Data_Manager::LoadData() {
  Prefs& prefs = Service<Prefs>();
  if (!prefs.HasKey(kRecordKey)) return;
  const std::string text = prefs.GetString(kRecordKey);
  try {
    // Parsed and repaired apart, so that a failure leaves `data` with its starting values.
    Data_User stored = RecordFromJson(text);
    Repair(stored, data);
    data = std::move(stored);
  } catch (const UnreadableRecord& error) {
    log::Error("The player record cannot be read ({}). It is kept under \"{}\" and play starts afresh.",
               error.what(), kUnreadableRecordKey);
    prefs.SetString(kUnreadableRecordKey, text);
  }
  // Runs on both paths; the unreadable text has by then been copied to its own key.
  prefs.SetString(kRecordKey, ToJson(data));
}

Routine Data_Manager::RecordSession() {
  isSessionRecorded = false;
  const std::optional<DateTime> lastActive = ParseDate(data.lastActiveTime);
  // Judged before the wait, during which a save may renew lastActiveTime. A missing or unreadable
  // time counts as timed out.
  const bool timedOut = !lastActive || UtcNow() - *lastActive >= std::chrono::seconds(duration);
  co_await Wait(static_cast<Seconds>(minEngageDuration), Clock::kReal);
  if (!timedOut) co_return;
  isSessionRecorded = true;
  ++data.session;
  if (OnSessionRecorded) OnSessionRecorded(data.session);
}

}  // namespace kb
