// The state of the challenge that is on offer or being run, and of the last speed camera passed.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "freeroam/challenges/records.h"

namespace kb {

class CheckpointRotator;
class TimerObject;

/// A run is decided once: checkpoints, boxes and boosts count only while it is kRunning.
enum class RunPhase {
  kNone,      ///< Roaming, perhaps with an offer on show.
  kStarting,  ///< From accepting to "GO!".
  kRunning,
  kDecided,  ///< The results are showing.
  kClosing,  ///< One of their buttons has been pressed.
};

// The tints of the checkpoint marker.
inline constexpr Color kTimeTrialTint{0, 1, 1, 0.2f}, kParkourTint{0.3f, 0, 1, 0.2f};
inline constexpr Color kDriftTint{0, 1, 0.1f, 0.2f}, kLastCheckpointTint{1, 0, 0, 0.1f};

struct ChallengeState {
  RunPhase runPhase = RunPhase::kNone;
  EventRecord eventProperties;
  Ref<Object> eventObject;  ///< The challenge point or the camera, until it is removed as done.
  bool zeroLose = false;    ///< The next start takes no stake.
  RoutineHandle eventCo, countdownCo, resultsCo, smashCo;

  Ref<Object> courseParent;  ///< What has been laid out for the run.
  Ref<TimerObject> timerClass;

  std::vector<Ref<Object>> checkpoints;
  Ref<Object> checkpointCollider;  ///< The marker.
  Ref<CheckpointRotator> cr;
  int currentCheckpointNumber = 0;     ///< The one that the marker stands on.
  int currentLap = 0;                  ///< Laps completed.
  Ref<Object> lastCheckpointPosition;  ///< Where a parkour's return goes.

  int smashPoints = 0;
  int tempSmashPoints = 0;  ///< Of the series of hits in the popup.

  Quat speedCameraRot{1, 0, 0, 0};            ///< How the view was turned at the pass.
  float requiredSpeed = 0, currentSpeed = 0;  ///< km/h
};

}  // namespace kb
