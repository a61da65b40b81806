// Turns small typed records into analytics events. An enumerator is sent as it is spelt, and a member
// that is NONE is left out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace kb {

enum class AdAction { NONE, _ads_reward, _force_ads };
enum class AdResult { NONE, _fail, _succeed };
enum class LevelAction { NONE, _start, _finish, _gameover };
enum class YesNo { NONE, _yes, _no };

/// The event "ad_status".
struct Feature_AD_STATUS {
  AdAction action_name = AdAction::NONE;
  std::string status_Ad_position;
  AdResult status_result = AdResult::NONE;
  YesNo status_internet = YesNo::NONE;
};

/// The event "level_status".
struct Feature_LEVEL_STATUS {
  LevelAction action_name = LevelAction::NONE;
  YesNo use_help = YesNo::NONE;
  std::string level;
};

enum class USER_PROPERTIES_TYPE { unlock_level, time_play };

struct USER_PROPERTIES {
  USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::unlock_level;
  std::string value;
};

/// Milestones. "s1" is in the first session, and "d0" on the day of installation.
enum class ML_EVENT_TYPE {
  zq7_force_ad_success_8_s1,
  zq7_force_ad_success_8,
  fullads_3,
  fullads_5,
  fullads_7,
  fullads_9,
  fullads_11,
  rewardads_1,
  rewardads_3,
  fullads_4_d0,
  fullads_5_d0,
  fullads_6_d0,
  rewardads_1_d0,
  rewardads_2_d0,
};

/// Lives for the whole run.
class TrackerController : public Component {
 public:
  using Members = std::vector<std::pair<std::string, std::string>>;  ///< Names and texts.

  /// The registered one, else the first in the scene, else null.
  static TrackerController* Instance();

  bool analyticsIsReady = false;  ///< Until then records and user properties are dropped.

  void LogEvent(const std::string& name, const Members& members) const;
  void SetUserProperties(const USER_PROPERTIES& property) const;
  /// Sent whether or not the services are ready.
  void LogEventML(const std::string& name) const;

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnDependenciesChecked(bool available);

  static inline Ref<TrackerController> _instance;
};

struct Tracker {
  static void LogEvent(const Feature_AD_STATUS& record);
  static void LogEvent(const Feature_LEVEL_STATUS& record);
  static void SetUserProperties(const USER_PROPERTIES& property);
  static void LogEventML(ML_EVENT_TYPE milestone);
};

}  // namespace kb
