/*
 * Runs the splash as one routine: fill the bar, perhaps stay a little longer, then load the menu.
 * Whether to stay is decided only when the bar is full, which gives the remote fetch that long to
 * deliver its values.
 */
#include "core/startup/spl_control.h"

#include "core/record/data_manager.h"
#include "core/startup/remote_config_control.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"

namespace kb {
namespace {

constexpr std::string_view kOpenedBeforeKey = "Fist_open";
constexpr Seconds kFillTime = 2;
constexpr Seconds kFallbackStartWait = 4;  // For a remote value that is negative.

/// How much longer the remote values ask the splash to stay.
Seconds StartWait() {
  // A result of 0 means go on at once, so values that haven't arrived don't hold up the splash.
  const Data_Manager* manager = Wired(Data_Manager::Instance);
  if (!manager || !manager->loadRemoveConfigSuccess) return 0;
  log::Info("load remote config success");
  const RemoteConfigControl* remote = Wired(RemoteConfigControl::instance);
  if (!remote || remote->startapp_enable == 0) return 0;
  log::Info("startapp_enable true");
  // A value of 6 waits six seconds, 0 doesn't wait, and -1 waits four.
  return remote->time_load_startapp < 0 ? kFallbackStartWait
                                        : static_cast<Seconds>(remote->time_load_startapp);
}

}  // namespace

void SPl_Control::OnCreate() { SetText(txt, "Version " + Service<Device>().Version()); }

void SPl_Control::OnFirstFrame() { StartRoutine(FillBarAndOpenMenu()); }

Routine SPl_Control::FillBarAndOpenMenu() {
  Service<Device>().keepScreenAwake = true;
  SetFill(imageFill, 0);
  // Runs alongside this routine, so the equally long wait below is what holds back the menu.
  StartRoutine(tween::Fill(imageFill, 1, kFillTime, Clock::kGame, Ease::kLinear));
  co_await Wait(kFillTime);

  Prefs& prefs = Service<Prefs>();
  if (!prefs.HasKey(kOpenedBeforeKey)) {
    // The first launch only leaves this mark and skips the extra wait; later launches find the key
    // and ask StartWait.
    prefs.SetInt(kOpenedBeforeKey, 1);
  } else if (const Seconds wait = StartWait(); wait > 0) {
    co_await Wait(wait);
  }
  World::Current().LoadScene("Menu");
}

}  // namespace kb
