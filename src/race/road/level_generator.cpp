/*
 * Keeps a chain of road segments running ahead of the car. The first frame makes a pool for each
 * template and the running sums of their weights, and ResetState lays the first stretch. After
 * that, OnFrame hides the nearest segment once the car is well beyond it and lays more until the
 * road again exceeds kReach. New segments join at lastPosition, so that point has to move whenever
 * the road does.
 */
#include "race/road/level_generator.h"

#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "race/car/player_controller.h"

namespace kb::race {
namespace {

constexpr int kPrespawnedCopies = 3;
// Without this cap, a reset with the car far along z would lay road all the way from 0 to kReach
// beyond it.
constexpr size_t kMostSegmentsAtReset = 3;
constexpr float kTakeBackMargin = 200;  // How far into the next segment the car is when one is taken back.

}  // namespace

void LevelGenerator::OnFirstFrame() {
  std::ranges::stable_sort(segments, {}, &SegmentTemplate::spawnRate);
  for (const SegmentTemplate& segment : segments) {
    objectPools.emplace_back(segment.path, kPrespawnedCopies);
    totalSpawnRate += segment.spawnRate;
    spawnRates.push_back(totalSpawnRate);
  }
  ResetState();
}

void LevelGenerator::ResetState() {
  for (const Ref<RoadSegment>& segment : activeSegments) Hide(segment);
  activeSegments.clear();
  lastPosition = Vec3(0);
  while (activeSegments.size() < kMostSegmentsAtReset && !CheckSpawnDistanceFarEnough()) Spawn();
}

void LevelGenerator::OnFrame() {
  if (PlayerController::current->currentPositionZ <= SpawnPositionZThreshold()) return;
  Hide(activeSegments.front());
  activeSegments.erase(activeSegments.begin());
  while (!CheckSpawnDistanceFarEnough()) Spawn();
}

void LevelGenerator::ShiftBack(float distance) {
  for (const Ref<RoadSegment>& segment : activeSegments)
    segment->SetWorldFirstPosition(segment->GetWorldFirstPosition() - kForward * distance);
  lastPosition.z -= distance;
  for (const Ref<Route>& route : routes) route->ShiftBack(distance);
}

// The first segment's exit is the second one's entry.
float LevelGenerator::SpawnPositionZThreshold() const {
  return activeSegments.front()->GetWorldLastPosition().z + kTakeBackMargin;
}

bool LevelGenerator::CheckSpawnDistanceFarEnough() const {
  return lastPosition.z - PlayerController::current->currentPositionZ > kReach;
}

int LevelGenerator::FindIndex(float rate) const {
  // Weights of 1, 1 and 2 give sums of 1, 2 and 4: a draw of 0.5 takes index 0, exactly 1 takes
  // index 1, and 3 takes index 2.
  const auto found = std::ranges::upper_bound(spawnRates, rate);
  if (found != spawnRates.end()) return found - spawnRates.begin();
  log::Error("No road segment for a draw of {} out of {}", rate, totalSpawnRate);
  return World::Current().random.Int(0, spawnRates.size());
}

void LevelGenerator::Spawn() {
  RoadSegment& segment = objectPools[FindIndex(World::Current().random.Range(0, totalSpawnRate))].Get();
  segment.Owner().SetActive(true);
  segment.SetWorldFirstPosition(lastPosition);
  activeSegments.push_back(segment);
  // The height is dropped, so a segment whose exit is higher or lower than its entry does not make
  // the road climb or sink.
  lastPosition = segment.GetWorldLastPosition() * Vec3(1, 0, 1);
}

}  // namespace kb::race
