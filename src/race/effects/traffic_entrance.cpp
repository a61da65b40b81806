/*
 * Each enabling picks a random paint and grows the object from a speck to full size in 0.4
 * seconds.
 */
#include "race/effects/traffic_entrance.h"

#include "engine/scene/world.h"

namespace kb::race {
namespace {

constexpr Seconds kGrowingTime{0.4f};
constexpr float kSpeck = 0.02f;

}  // namespace

// Read before Grow first changes the scale, which would otherwise be taken for the full size.
void TrafficEntrance::OnCreate() { fullScale = Owner().LocalScale(); }

void TrafficEntrance::OnEnable() {
  if (!paints.empty()) paint->tint = paints[World::Current().random.Int(0, paints.size())];
  age = 0;
  Grow(0);
}

void TrafficEntrance::OnFrame() {
  if (age < kGrowingTime) Grow(Time().delta);
}

void TrafficEntrance::Grow(Seconds elapsed) {
  age += elapsed;
  Owner().SetLocalScale(fullScale * Lerp(kSpeck, 1.0f, age / kGrowingTime));
}

}  // namespace kb::race
