/*
 * Turns moved fixtures into enter, stay and exit calls. NoteMove collects the fixtures, Update
 * retests their pairs into crossings, GatherNews compares those with the visits already announced,
 * and Report calls the game's hooks. Crossings are between two fixtures, while a visit joins a
 * volume to a visitor's owner, so several colliders of one owner count once. Each Update needs a
 * Report after it, since only there does an arrival become a visit.
 */
#include "engine/physics/internal/triggers.h"

#include "engine/physics/internal/audience.h"
#include "engine/physics/internal/simulation.h"

namespace kb::physics {
namespace {

/// Of two triggers, the one that stands in the world is the volume and the one on the car the visitor.
bool IsTheVolume(const Fixture& a, const Fixture& b) {
  // The answer does not depend on which of the two moved, so a pair has the same key from either
  // side.
  if (a.isTrigger != b.isTrigger) return a.isTrigger;
  return a.body && b.body ? a.owner < b.owner : !a.body;
}

/// When `mover` met `other` on its way here, unless it was inside to begin with.
std::optional<float> MomentOfEntry(const Fixture& mover, const Fixture& other) {
  // Treats the other as standing at its final pose and gives the mover the relative way. With
  // sweeps of 3 m and 1 m along one axis the cast covers 2 m, and a hit after 0.5 m gives 0.25.
  const btVector3 way = mover.sweep - other.sweep;
  if (way.fuzzyZero() || !mover.shape.Convex()) return std::nullopt;
  const btTransform start(mover.pose.getBasis(), mover.pose.getOrigin() - way);
  const auto hit = CastShape(*mover.shape.Convex(), start, way, other.shape, other.pose);
  return hit && hit->fraction > 0 ? std::optional(hit->fraction) : std::nullopt;
}

void TellBoth(const Ref<Collider>& volume, const Ref<Collider>& visitor, Hearers hearers,
              void (Component::*hook)(Collider&)) {
  if (!volume || !visitor) return;
  Tell(*volume, hearers, hook, *visitor);
  Tell(*visitor, hearers, hook, *volume);
}

bool IsLive(const Ref<Collider>& collider) { return collider && collider->Live(); }

}  // namespace

void Triggers::NoteMove(Fixture& fixture) {
  if (!std::exchange(fixture.moved, true)) moved.push_back(&fixture);
}

void Triggers::Remove(Fixture& fixture) {
  if (fixture.moved) std::erase(moved, &fixture);
  // Crossings hold bare pointers, so they must go before the fixture does. Visits stay, and the
  // next GatherNews ends those left without a crossing.
  std::erase_if(crossings, [&](const auto& entry) {
    return entry.second.volume == &fixture || entry.second.visitor == &fixture;
  });
}

void Triggers::Forget(const Collider& collider) {
  std::vector<Visit> ended;
  std::erase_if(visits, [&](const auto& entry) {
    const bool ends = entry.second.volume == &collider || entry.second.visitor == &collider;
    if (ends) ended.push_back(entry.second);
    return ends;
  });
  // Handlers run only once the erasing is done, as they may change the visits themselves.
  for (const Visit& visit : ended)
    TellBoth(visit.volume, visit.visitor, Hearers::kLive, &Component::OnTriggerExit);
}

void Triggers::Update(const Space& space) {
  // Pairs in which neither side moved keep their crossing untested, which is how a resting visitor
  // goes on staying.
  std::erase_if(crossings, [](const auto& entry) {
    const Crossing& crossing = entry.second;
    return crossing.passed || crossing.volume->moved || crossing.visitor->moved;
  });
  for (Fixture* mover : moved) {
    // Every pair tested therefore has at least one body, which GatherNews relies on.
    const Among among = mover->body ? Among::kAll : Among::kBodies;
    for (Fixture* other : space.Near(SweptBounds(*mover, mover->pose, -mover->sweep), among)) {
      if ((mover->isTrigger || other->isTrigger) && mover->owner != other->owner) Test(*mover, *other);
    }
  }
  // Sweeps are cleared only after all the tests, because a test reads those of both fixtures.
  for (Fixture* mover : moved) {
    mover->moved = false;
    mover->sweep = kZero;
  }
  moved.clear();
  GatherNews();
}

void Triggers::Test(Fixture& mover, Fixture& other) {
  Fixture& volume = IsTheVolume(mover, other) ? mover : other;
  Fixture& visitor = &volume == &mover ? other : mover;
  const Key key{volume.id, visitor.id};
  if (crossings.contains(key)) return;
  const bool inside = Overlap(mover.shape, mover.pose, other.shape, other.pose);
  const bool known = inside && visits.contains({volume.id, visitor.owner});
  const std::optional<float> entry = known ? std::nullopt : MomentOfEntry(mover, other);
  // A visitor that flew through, say first touching at 0.4 and ending outside, is kept as passed:
  // it enters in this step, and the next Update drops the crossing, which brings the exit.
  if (inside || entry) crossings[key] = {&volume, &visitor, entry.value_or(0), !inside};
}

void Triggers::GatherNews() {
  // Of a body's colliders in one volume, the oldest speaks for all.
  std::map<Key, const Crossing*> present;
  for (const auto& [key, crossing] : crossings) {
    present.try_emplace({crossing.volume->id, crossing.visitor->owner}, &crossing);
  }
  std::erase_if(visits, [&](const auto& entry) {
    const bool gone = !present.contains(entry.first);
    (gone ? exits : stays).push_back(entry.second);
    return gone;
  });
  for (const auto& [key, crossing] : present) {
    if (visits.contains(key)) continue;
    const Body& body = *(crossing->visitor->body ? crossing->visitor : crossing->volume)->body;
    const Visit visit{crossing->volume->collider, crossing->visitor->collider};
    arrivals.push_back({key, visit, crossing->when, body.component, body.teleports});
  }
  // Arrivals at the same moment keep the order of their keys.
  std::ranges::stable_sort(arrivals, {}, &Arrival::when);
}

void Triggers::Report() {
  // The list is emptied before any handler runs, so the loop works on its own copy.
  for (const Visit& visit : std::exchange(exits, {})) {
    TellBoth(visit.volume, visit.visitor, Hearers::kAll, &Component::OnTriggerExit);
  }
  for (const Visit& visit : std::exchange(stays, {})) {
    if (!IsLive(visit.volume) || !IsLive(visit.visitor)) continue;
    TellBoth(visit.volume, visit.visitor, Hearers::kAll, &Component::OnTriggerStay);
  }
  for (const auto& [key, visit, when, component, teleports] : std::exchange(arrivals, {})) {
    // An earlier handler may have hidden the volume, or taken the body away before it got this far.
    const Body* body = component ? Simulation::BodyOf(*component) : nullptr;
    if (!IsLive(visit.volume) || !IsLive(visit.visitor) || !body || body->teleports != teleports) continue;
    // Recorded before the hooks run, so that if a handler gets one of the colliders forgotten,
    // Forget finds the visit and sends its exit.
    visits[key] = visit;
    TellBoth(visit.volume, visit.visitor, Hearers::kAll, &Component::OnTriggerEnter);
  }
}

}  // namespace kb::physics
