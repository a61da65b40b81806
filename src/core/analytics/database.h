// The bookkeeping behind analytics: time played, advertisements seen and days since installation.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kb {

/// The field names are the members of the saved text. Only the time and the two counts ever change.
struct GameData {
  int level = 0;
  int diamond = 0;
  int curHop = 0;
  bool sound = true;
  bool haptic = true;
  std::vector<bool> hopSkins = FirstSkinOnly();
  int timePlay = 0;  ///< Seconds of game time.
  int loopLevel = 0;
  int countFullAds = 0;    ///< Interstitials watched.
  int countRewardAds = 0;  ///< Rewards granted.

  int GetLevelShow() const;
  static std::vector<bool> FirstSkinOnly();
};

/// Lives for the whole run, and saves when the application pauses or quits.
class Database : public Component {
 public:
  static inline Ref<Database> instance;

  GameData database;
  bool isFirstSession = false;  ///< Nothing was stored when this run began.
  int dayActive = 0;            ///< Whole days from the first launch to this one.

  void SetDiamond(int amount) { database.diamond += amount; }
  void UnlockSkinHop(int index);

  void OnCreate() override;
  void OnPause() override;
  void OnQuit() override { Save(); }

 private:
  void Load();
  void Save() const;

  double lastTimePlay = 0;  ///< Game time at the last pause.
};

}  // namespace kb
