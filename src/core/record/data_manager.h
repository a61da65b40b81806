// The owner of the player record, alive from the first scene to the end of the run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/record/data_car.h"
#include "core/record/data_user.h"
#include "core/record/state_game.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace kb {

class Material;

/// The parking level that is played at `level` when the levels repeat every `levelLoop`. A loop of 0
/// means that they never repeat.
int LevelInLoop(int level, int levelLoop);

/// Every mode changes `data` in place; it is saved when the application pauses or quits.
///
/// Create it before anything else that uses the store: on a first launch it empties the store.
class Data_Manager : public Component {
 public:
  static inline Ref<Data_Manager> Instance;

  std::vector<std::string> CargameplayParking;  ///< Paths of the parking car templates, by `id_car`.
  kb::Data_Car Data_Car;
  Data_User data;  ///< Wired as a new player's record; a stored one replaces it at creation.
  bool analyticsIsReady = false;
  bool loadRemoveConfigSuccess = false;  ///< Fetched remote values have been applied.
  int level_loop = 0;                    ///< Parking levels in one cycle.
  StateGame stategame = StateGame::Loading;
  std::shared_ptr<Material> mat_CarColor;  ///< The paint of the car shown in the menu.

  int minEngageDuration = 10;                  ///< Real seconds after a resume before it counts as a session.
  int duration = 1800;                         ///< Seconds of absence that end a session.
  bool isSessionRecorded = false;              ///< The latest resume has been counted as a new session.
  std::function<void(int)> OnSessionRecorded;  ///< Receives the new count.
  Signal<> saving;                             ///< The last moment to pay what the record is owed.

  int& Coin() { return data.cash; }
  /// Pays into the wallet, or takes from it when `amount` is negative, which may leave it owing. It stops at
  /// the most that it can hold either way, which is what it is read back within.
  void AddCoins(int amount);
  int& Diamond() { return data.diamond; }

  /// Brings `data.level_game` up to date with `data.level`.
  void Get_levelGame();
  /// Gives `mat_CarColor` the colour of that car.
  void Get_ColorCar(int idcar);
  /// Whether the daily reward is due.
  bool CheckNewDay() const;
  void SaveData();
  /// Dropped until the services are ready.
  void LogEventAnalytics(const std::string& name) const;

  void OnCreate() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;

 private:
  void LoadData();
  Routine RecordSession();
};

}  // namespace kb
