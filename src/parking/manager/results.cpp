// Losing and completing a level.
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "parking/cameras/orbit_camera.h"
#include "parking/car/parking_car.h"
#include "parking/car/parking_controls.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/car_side.h"

namespace kb::Parking {
namespace {

constexpr Seconds kFailPanelDelay = 0.75f;
constexpr Seconds kCelebrationDelay = 0.25f;
constexpr Seconds kCelebrationTime = 1;
constexpr int kLastLevelWithFailureKey = 10;
// Indexed by mode - 1, for the mode just finished. The last mode opens nothing and has no entry,
// so the index needs the check against kModeCount.
constexpr const char* kOpensNextMode[] = {"20wala", "10wala", "10wala4", "10wala5"};

/// How many of the animated buttons the fail panel picks from.
int AnimatedChoices(int failures, LevelId id) {
  // A result of 0 means no button at all, and fail_2 then skips ShowAnimatedButton.
  if (failures == 0) return 5;
  if (failures == 1) return id.In(1, {9, 18}) ? 0 : 6;
  if (failures == 2) return id.In(1, {7, 15}) ? 0 : 6;
  return 0;
}

}  // namespace

// Disabling the music also makes MusicIsAudible false, which keeps resume_sound from turning the
// car's sounds on again.
void Gmanager::Silence() {
  if (Wired(cans)) cans->SetEnabled(false);
  if (Wired(reverse_beep)) reverse_beep->Stop();
  if (Wired(car)) Hide(car->sounds);
}

void Gmanager::fail_levl() {
  ended = true;
  if (Vexa_MobileButtons* controls = Vexa_MobileButtons::Find()) controls->HoldBrake();
  // failcounter holds the failures before this one, since fail_2 raises it later. The first
  // failure finds 0 and goes straight to the fail panel; the next finds 1 and gets the offer, if
  // the level has one.
  if (LevelId::Current().HasRevival() && failcounter == 1) {
    Show(revive_panel);
  } else {
    new_fail();
  }
  Silence();
  if (Wired(traffice_sound)) traffice_sound->Stop();
}

// Runs directly or after the revive offer, which it closes. While the fail panel is up, it neither
// queues that panel again nor hides the controls.
void Gmanager::new_fail() {
  ended = true;
  Hide(revive_panel);
  if (!IsShown(level_fail)) {
    Invoke("fail_2", kFailPanelDelay);
    Hide(vexa_R_hud);
    Hide(map_btn);
  }
  if (const LevelId id = LevelId::Current(); id.mode == 1 && id.level <= kLastLevelWithFailureKey)
    Service<Prefs>().SetInt(fmt::format("level_fail{}", id.level), 1);
  Silence();
  if (Wired(traffice_sound)) traffice_sound->Stop();
}

void Gmanager::fail_2() {
  // Two calls to new_fail within the delay queue this twice. The second stops here, so one failure
  // isn't counted as two.
  if (IsShown(level_fail)) return;
  const LevelId id = LevelId::Current();
  Show(level_fail);
  houseAdWanted.Emit(HouseAd::kFail);
  if (const int choices = AnimatedChoices(failcounter, id)) ShowAnimatedButton(choices);
  skip_show();

  // The button and the skip are chosen above from the old count. From 0 it goes to 1, then 2; the
  // third failure finds 2, may show the skip, and starts again from 0. On level 1 it stays at 2.
  if (failcounter < kFailuresBeforeSkip) {
    ++failcounter;
  } else if (id.level > 1) {
    failcounter = 0;
  }
}

void Gmanager::skip_show() {
  if (failcounter == kFailuresBeforeSkip && LevelId::Current().HasSkip()) Show(skip_btn);
}

void Gmanager::RecordCompletion() {
  ended = true;
  Hide(vexa_R_hud);
  Hide(map_btn);
  if (col::cl && col::cl->orbit_camera) col::cl->orbit_camera->autoRotateOn = false;

  const LevelId id = LevelId::Current();
  Prefs& prefs = Service<Prefs>();
  SetText(total_coins, std::to_string(MainMenu::AddCoins(kCompletionCoins)));
  const std::string progress = fmt::format("level{}", id.mode);
  // Replaying an early level must not lower the progress: with 7 stored, completing level 3 leaves
  // 7.
  prefs.SetInt(progress, std::max(prefs.GetInt(progress), id.level));
  if (id.level == LevelCountOfMode(id.mode) && id.mode < kModeCount)
    prefs.SetInt(kOpensNextMode[id.mode - 1], 1);
}

// Can run more than once for one completion. paid keeps the coins from being added again, and
// forcam keeps comp2 from being queued twice while it waits.
void Gmanager::comp_level() {
  if (!std::exchange(paid, true)) RecordCompletion();
  if (!IsShown(level_complete) && !IsShown(extra_panel) && !std::exchange(forcam, true))
    Invoke("comp2", kCelebrationDelay);
  Silence();
}

// Clears forcam only when the celebration panel is about to show, and from then on that panel is
// what stops comp_level from queueing this again.
void Gmanager::comp2() {
  forcam = false;
  Show(extra_panel);
  for (const Ref<Object>& celebration : celebrations) Hide(celebration);
  if (AudioSource* cheer = extra_panel ? extra_panel->Get<AudioSource>() : nullptr;
      cheer && cans && cans->volume > 0)
    cheer->SetEnabled(true);

  // The first win of the prize level opens the prize panel and doesn't queue comp3. With car1
  // stored, later wins take the usual path.
  if (Prefs& prefs = Service<Prefs>(); LevelId::Current() == kPrizeCarLevel && prefs.GetInt("car1") != 1) {
    prefs.SetInt("car1", 1);
    for_car_level10();
  } else {
    if (!celebrations.empty()) Show(celebrations[World::Current().random.Int(0, std::ssize(celebrations))]);
    Invoke("comp3", kCelebrationTime);
  }
}

void Gmanager::comp3() {
  Hide(extra_panel);
  if (IsShown(level_complete)) return;
  ShowAnimatedButton(std::ssize(animted_butns));
  Show(level_complete);
  houseAdWanted.Emit(HouseAd::kComplete);

  const LevelId id = LevelId::Current();
  // Both values must be 1. Clearing rates makes this branch run once until something sets it
  // again, and compads is left out that time.
  if (Prefs& prefs = Service<Prefs>();
      id.AsksForRating() && prefs.GetInt("rates") == 1 && prefs.GetInt("feedback") == 1) {
    prefs.SetInt("rates", 0);
  } else {
    compads();
  }
}

void Gmanager::compads() {
  if (LevelId::Current() == kLastLevel) ad_game_open();
}

}  // namespace kb::Parking
