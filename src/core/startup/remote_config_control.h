// The switches and numbers that the publisher can change without an update.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/services/remote_values.h"

namespace kb {

/// A switch is off at 0. Keep its object across scenes: the values are read for the whole run.
class RemoteConfigControl : public Component {
 public:
  static inline Ref<RemoteConfigControl> instance;

  int fullads_enable = 1;  ///< Interstitials are shown.
  int banner_enable = 1;
  int backads_enable = 0;
  int startapp_enable = 1;  ///< The splash waits on launches after the first.
  int ads_interval = 20;    ///< Seconds between interstitials.
  int ads_interval_ios = 20;
  float taichi_threshold = 0.1f;  ///< The advertising revenue that is worth an analytics event.
  int time_load_startapp = 6;     ///< Seconds that the splash waits.
  int level_noads = 2;

  bool isServicesInitialized = false;  ///< The cached values are in force.
  bool isDataFetched = false;          ///< The fetched ones are.
  std::function<void()> OnFetchDone;   ///< Whether it succeeded or not.

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

 private:
  void OnDependenciesChecked(bool available);
  void InitializeServices();
  void LoadData();
  void FetchDataAsync();
  void FetchComplete(FetchResult result);
  /// Takes over the activated values.
  void RefrectProperties();
  void SaveData() const;
};

}  // namespace kb
