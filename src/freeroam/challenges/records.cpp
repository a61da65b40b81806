/*
 * Reads a record's text fields as rules, a storage key and a resource path. In its first frame an
 * object applies what is stored in Prefs: a challenge marked done is destroyed, and a speed
 * camera's requirement drops. Both steps need the stored keys to be spelled exactly as they were
 * when written.
 */
#include "freeroam/challenges/records.h"

#include <fmt/format.h>

#include "core/the_manager.h"
#include "engine/log/log.h"
#include "engine/scene/system.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

constexpr float kLowerSpeedStep = 10;  // km/h

}  // namespace

EventKind EventRecord::Kind() const {
  if (eventType == "TimeTrial") return EventKind::kTimeTrial;
  if (eventType == "Parkour") return EventKind::kParkour;
  if (eventType == "StreetShow") return EventKind::kStreetShow;
  if (eventType == "DriftExtreme") return EventKind::kDriftExtreme;
  return eventType == "SpeedCamera" ? EventKind::kSpeedCamera : EventKind::kUnknown;
}

bool EventRecord::IsTimed() const {
  if (Kind() == EventKind::kDriftExtreme) return !driftCheckpointMode;
  return Kind() == EventKind::kTimeTrial || Kind() == EventKind::kStreetShow;
}

bool EventRecord::HasCheckpoints() const {
  if (Kind() == EventKind::kDriftExtreme) return driftCheckpointMode;
  return Kind() == EventKind::kTimeTrial || Kind() == EventKind::kParkour;
}

// The parts are joined without a separator: level 2, "Parkour" and "3" give "2Parkour3".
std::string EventRecord::DoneKey(int eventLevel) const {
  return fmt::format("{}{}{}", eventLevel, eventType, eventNo);
}

// Level 1, "TimeTrial" and "4" give "Events/1/TimeTrials/4_TimeTrial".
std::string EventRecord::CoursePath(int eventLevel) const {
  return fmt::format("Events/{0}/{1}s/{2}_{1}", eventLevel, eventType, eventNo);
}

void EventProperties::DestroyEvent() {
  const int level = Owner().GetInParents<EventKeeper>()->eventLevel;
  log::Debug("mmmmmmmmm{}", level);
  if (Service<Prefs>().GetInt(DoneKey(level)) == 1) Owner().Destroy();
}

// Rounding up comes before formatting, so 49.2 shows as 50 and the text never asks for less than
// the rule does.
std::string SpeedCameraKeeper::RequiredSpeedText() const {
  return fmt::format("{:.0f} {}", std::ceil(requiredSpeed * TheManager::mileMultiplier),
                     TheManager::currentSpeedUnit);
}

void SpeedCameraKeeper::OnFirstFrame() {
  const std::string key =
      fmt::format("{}{}SpeedCamera{}LowerSpeed", TheManager::currentPlayerName,
                  TheManager::currentEventLevel(), Owner().Get<EventProperties>()->eventNo);
  // The stored number counts steps: 2 takes 20 km/h off.
  requiredSpeed -= kLowerSpeedStep * static_cast<float>(Service<Prefs>().GetInt(key));
}

}  // namespace kb
