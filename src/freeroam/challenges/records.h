// What describes a challenge or a speed camera: its terms, its course and whether it has been done.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kb {

enum class EventKind { kUnknown, kTimeTrial, kParkour, kStreetShow, kDriftExtreme, kSpeedCamera };

/// The terms of a challenge or a speed camera. A controller keeps a copy, which outlives the object.
struct EventRecord {
  std::string eventType;  ///< "TimeTrial", "Parkour", "StreetShow", "DriftExtreme" or "SpeedCamera".
  std::string eventNo;    ///< Within its kind and level.
  std::string eventName;  ///< Only one named "SpeedCamera" opens the info panel.
  int winCash = 0;
  int loseCash = 0;  ///< The stake.
  Seconds time = 0;
  int lap = 0;  ///< Of a time trial; 0 is one run through its checkpoints.
  int requiredPointsToComplete = 0;
  bool driftCheckpointMode = false;   ///< A drift run is judged at its last checkpoint, and has no clock.
  int cashReward = 0, cupReward = 0;  ///< A speed camera's level points come from these.

  EventKind Kind() const;
  bool IsTimed() const;
  bool HasCheckpoints() const;
  /// Stores 1 once it has been won.
  std::string DoneKey(int eventLevel) const;
  /// The template that is laid out for a run.
  std::string CoursePath(int eventLevel) const;
};

/// Carried by the parent of all the world's challenges.
class EventKeeper : public Component {
 public:
  int eventLevel = 0;  ///< A part of each challenge's resource paths and stored keys.
};

/// Tag "event" or "speedCamera", below an EventKeeper. One that has been done removes itself.
class EventProperties : public Component, public EventRecord {
 public:
  void DestroyEvent();

  void OnFirstFrame() override { DestroyEvent(); }
};

/// On every course. A course that has no marker starts at the first of them.
class CheckPointKeeper : public Component {
 public:
  std::vector<Ref<Object>> checkpoints;
};

/// Beside a speed camera's EventProperties.
class SpeedCameraKeeper : public Component {
 public:
  static constexpr std::string_view kTitle = "测速相机";

  float requiredSpeed = 0;  ///< km/h

  /// In the player's unit, rounded up: "80 KPH".
  std::string RequiredSpeedText() const;

  /// Lowers the speed by as many steps as the player has stored for this camera.
  void OnFirstFrame() override;
};

}  // namespace kb
