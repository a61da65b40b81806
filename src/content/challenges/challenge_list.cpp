/*
 * Reads the challenges from JSON into records and course plans. The index names the events, each
 * of which has a file of its own; ReadChallenge checks how record and plan fit together, and
 * ReadList checks the names. The result is built once and then shared.
 */
#include "content/challenges/challenge_list.h"

#include <fmt/format.h>

#include "content/world/world_art.h"
#include "engine/assets/assets.h"

namespace kb::challenges {
namespace {

// A missing key counts as 0, so files list just the amounts that apply to their kind. Fractions
// are cut off.
int CountOr0(const AssetValue& file, std::string_view key) {
  return file.Has(key) ? static_cast<int>(file[key].Float(0, 1e6)) : 0;
}

EventRecord ReadRecord(const AssetValue& file) {
  // The type doubles as the event's name. A file without "time" turns driftCheckpointMode on.
  EventRecord record{.eventType = file["eventType"].Text(),
                     .eventNo = file["eventNo"].Text(),
                     .eventName = file["eventType"].Text(),
                     .winCash = CountOr0(file, "winCash"),
                     .loseCash = CountOr0(file, "loseCash"),
                     .lap = CountOr0(file, "lap"),
                     .requiredPointsToComplete = CountOr0(file, "requiredPoints"),
                     .driftCheckpointMode = !file.Has("time"),
                     .cashReward = CountOr0(file, "cashReward"),
                     .cupReward = CountOr0(file, "cupReward")};
  if (record.Kind() == EventKind::kUnknown) file["eventType"].Fail("is no kind of challenge");
  // Read only for a timed record, so that other files may leave the key out.
  if (record.IsTimed()) record.time = file["time"].Float(1, 3600);
  return record;
}

ChallengeList ReadList() {
  const AssetValue index = AssetValue::Load("challenges/index.json");
  ChallengeList list;
  list.eventLevel = index["eventLevel"].Int();
  for (const AssetValue& name : index["events"].Items()) {
    list.challenges.push_back(ReadChallenge(AssetValue::Load(fmt::format("challenges/{}.json", name.Text())),
                                            *outdoors::WorldArt::Get().land));
    // An index entry "TimeTrial1" needs a file with type "TimeTrial" and number "1", since object
    // and template names are made from these two and not from the file name.
    if (list.challenges.back().Name() != name.Text()) name.Fail("differs from its file's type and number");
  }
  return list;
}

}  // namespace

Challenge ReadChallenge(const AssetValue& file, const outdoors::Land& land) {
  Challenge challenge{ReadRecord(file), ReadCoursePlan(file, land)};
  // Speed cameras stand on a checkpoint, so they need one even if their record counts none.
  const bool camera = challenge.record.Kind() == EventKind::kSpeedCamera;
  if (camera) challenge.requiredSpeed = file["requiredSpeed"].Float(1, 500);
  if ((camera || challenge.record.HasCheckpoints()) && challenge.plan.checkpoints.empty())
    file["route"].Fail("needs a checkpoint");
  return challenge;
}

// The list is read at the first call and stays constant at one address, so references to its
// challenges remain valid.
const ChallengeList& ChallengeList::Get() {
  static const ChallengeList list = ReadList();
  return list;
}

}  // namespace kb::challenges
