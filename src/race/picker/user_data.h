// A small record of the player's visits, kept as JSON in the preference store.
#pragma once

#include <memory>
#include <string>

namespace kb::race {

struct UserData {
  static inline std::unique_ptr<UserData> current;

  int activeCount = 0;
  float score = 0;
  int dayActive = 0;  ///< The UTC days on which it has been loaded.
  int session = 0;
  int fullAdsCount = 0;
  int rewardAdsCount = 0;
  bool rated = false;
  std::string lastActiveTime;
  bool isDifferentDayFromLastSession = false;  ///< Not stored.

  static bool IsLoaded() { return current != nullptr; }
  /// Whether it read the store. A record that is absent or unreadable gives a fresh one.
  static bool Load(bool forceReload);
  static void Save();

  void OnBeforeSerialize();
  void OnAfterDeserialize();
};

}  // namespace kb::race
