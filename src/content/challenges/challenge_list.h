// The open world's challenges and speed cameras, as assets/challenges lists them.
#pragma once

#include <vector>

#include "art/challenges/course_plan.h"
#include "freeroam/challenges/records.h"

namespace kb::challenges {

struct Challenge {
  EventRecord record;
  CoursePlan plan;
  float requiredSpeed = 0;  ///< km/h. A speed camera stands on its plan's one checkpoint.

  /// Such as "TimeTrial1": its object's, and its file's.
  std::string Name() const { return record.eventType + record.eventNo; }
};

struct ChallengeList {
  static const ChallengeList& Get();

  int eventLevel = 0;
  std::vector<Challenge> challenges;
};

Challenge ReadChallenge(const AssetValue& file, const outdoors::Land& land);

}  // namespace kb::challenges
