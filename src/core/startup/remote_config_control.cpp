/*
 * Brings the remote settings into the fields of RemoteConfigControl in stages, each started by the
 * callback of the one before. After the dependency check the values stored by an earlier launch
 * are loaded, handed to the service as defaults, and a fetch begins. A successful fetch is
 * activated, copied into the fields and stored for the next launch. Until then the fields hold the
 * stored or built-in values, so other code can read them at any time.
 */
#include "core/startup/remote_config_control.h"

#include <limits>

#include "core/analytics/tracker.h"
#include "core/record/data_manager.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/handlers.h"

namespace kb {
namespace {

/// A whole number, which has the same key in the store and on the server.
struct Setting {
  const char* key;
  int RemoteConfigControl::*field;
  bool hasDefault = true;  ///< Without one it reads as 0 when the server lacks it.
  bool cached = true;      ///< The next launch starts with the fetched value.
};

// Loading, setting defaults, taking over and saving all walk this table, so a new whole-number
// setting needs just a field and a row here. The float threshold has another type and is handled
// by its own line in each of those steps.
constexpr Setting kSettings[] = {
    {.key = "fullads_enable", .field = &RemoteConfigControl::fullads_enable, .cached = false},
    {.key = "banner_enable", .field = &RemoteConfigControl::banner_enable, .cached = false},
    {.key = "backads_enable", .field = &RemoteConfigControl::backads_enable, .cached = false},
    {.key = "startapp_enable", .field = &RemoteConfigControl::startapp_enable},
    {.key = "ads_interval", .field = &RemoteConfigControl::ads_interval},
    {.key = "ads_interval_ios", .field = &RemoteConfigControl::ads_interval_ios, .hasDefault = false},
    {.key = "time_load_startapp", .field = &RemoteConfigControl::time_load_startapp},
    {.key = "level_noads", .field = &RemoteConfigControl::level_noads},
};
constexpr const char* kThresholdKey = "taichi_threshold";

/// The server's number may be anything.
template <class T>
T Narrowed(double value) {
  using Limits = std::numeric_limits<T>;
  // Casting a double that lies outside the target's range is undefined, so it is clamped first:
  // 3e9 becomes 2147483647 for an int.
  return static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

void RemoteConfigControl::OnFirstFrame() {
  Outside<RemoteValues>().CheckDependencies(Calling(Ref(this), &RemoteConfigControl::OnDependenciesChecked));
}

void RemoteConfigControl::OnDependenciesChecked(bool available) {
  if (!available) return log::Error("Remote values are unavailable on this device; the built-in ones stand");
  InitializeServices();
  if (TrackerController* tracker = TrackerController::Instance()) tracker->analyticsIsReady = true;
  Data_Manager::Instance->analyticsIsReady = true;
}

void RemoteConfigControl::InitializeServices() {
  // Must come before the defaults are built from the fields, so that a key the server lacks falls
  // back to the stored value and not to the built-in one.
  LoadData();
  RemoteValues::Values defaults{{kThresholdKey, taichi_threshold}};
  for (const Setting& setting : kSettings) {
    if (setting.hasDefault) defaults[setting.key] = this->*setting.field;
  }
  Outside<RemoteValues>().SetDefaults(std::move(defaults));
  log::Info("Remote configuration is configured and ready");
  isServicesInitialized = true;
  FetchDataAsync();
}

void RemoteConfigControl::LoadData() {
  const Prefs& prefs = Service<Prefs>();
  // Each field's present value is its own fallback, so a key that was never stored leaves the
  // built-in number in place.
  for (const Setting& setting : kSettings)
    this->*setting.field = prefs.GetInt(setting.key, this->*setting.field);
  taichi_threshold = prefs.GetFloat(kThresholdKey, taichi_threshold);
}

void RemoteConfigControl::FetchDataAsync() {
  log::Info("Fetching data...");
  Outside<RemoteValues>().Fetch(Calling(Ref(this), &RemoteConfigControl::FetchComplete));
}

// Each listed status ends in OnFetchDone: success by way of activation, the others directly at the
// bottom.
void RemoteConfigControl::FetchComplete(FetchResult result) {
  using enum FetchResult::Status;
  switch (result.status) {
    case kCanceled:
      log::Info("Fetch canceled.");
      break;
    case kPending:
      log::Info("Fetch completed successfully!");
      log::Info("Latest Fetch call still pending.");
      break;
    case kThrottled:
      log::Warn("Fetch encountered an error.");
      log::Warn("Fetch throttled until {}", FormatDate(result.time));
      break;
    case kError:
      log::Warn("Fetch encountered an error.");
      log::Warn("Fetch failed for unknown reason");
      break;
    case kSuccess:
      log::Info("Fetch completed successfully!");
      log::Info("Remote data loaded and ready (last fetch time {}).", FormatDate(result.time));
      // Returning here skips the OnFetchDone below, which would otherwise fire before the new
      // values are in the fields. RefrectProperties calls it once they are.
      return Outside<RemoteValues>().Activate(Calling(Ref(this), &RemoteConfigControl::RefrectProperties));
  }
  if (OnFetchDone) OnFetchDone();
}

void RemoteConfigControl::RefrectProperties() {
  const RemoteValues& remote = Outside<RemoteValues>();
  for (const Setting& setting : kSettings) this->*setting.field = Narrowed<int>(remote.Get(setting.key));
  taichi_threshold = Narrowed<float>(remote.Get(kThresholdKey));
  // StartWait on the splash screen asks for no extra time until this is set.
  Data_Manager::Instance->loadRemoveConfigSuccess = true;
  SaveData();
  log::Info("OnRemoteDone {} --", fullads_enable);
  isDataFetched = true;
  // Comes last, so that a listener finds the fields, the stored copies and isDataFetched already
  // up to date.
  if (OnFetchDone) OnFetchDone();
}

void RemoteConfigControl::SaveData() const {
  Prefs& prefs = Service<Prefs>();
  // Every launch starts with interstitials on, until its own fetch says otherwise.
  prefs.SetInt("fullads_enable", 1);
  // Once this is stored, later launches start with the banner off until their own fetch, although
  // the field is initialised to 1.
  prefs.SetInt("banner_enable", 0);
  for (const Setting& setting : kSettings) {
    // Rows that aren't cached are skipped, or the loop would overwrite the two fixed values above
    // with the fetched ones.
    if (setting.cached) prefs.SetInt(setting.key, this->*setting.field);
  }
  prefs.SetFloat(kThresholdKey, taichi_threshold);
}

}  // namespace kb
