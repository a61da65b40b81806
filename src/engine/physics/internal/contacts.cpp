/*
 * Groups a step's touches by the owners of the two fixtures and compares them with earlier steps
 * to choose between enter, stay and exit. Update only queues this news and Report delivers it, so
 * no handler runs while the pairs are being walked. Forget skips the queue and sends its exits at
 * once.
 */
#include "engine/physics/internal/contacts.h"

namespace kb::physics {
namespace {

constexpr int kStepsToPart = 3;  // A scrape loses contact for a step or two at a time.

bool IsAtRest(const Ref<Collider>& collider) {
  if (!collider || !collider->Live()) return false;
  const RigidBody* body = collider->Body();
  return !body || body->IsSleeping();
}

}  // namespace

void Contacts::Update(const std::vector<Touch>& touches) {
  for (const Touch& touch : touches) {
    // The lower id is `own` whichever way round Bullet lists the two, so a pair keeps one entry.
    // `side` flips normal and velocity to match.
    const bool ownIsA = touch.a->owner < touch.b->owner;
    const Fixture& own = ownIsA ? *touch.a : *touch.b;
    const Fixture& other = ownIsA ? *touch.b : *touch.a;
    const float side = ownIsA ? 1 : -1;
    Pair& pair = pairs[{own.owner, other.owner}];
    // The step's first touch names the colliders and the velocity, and later ones add points.
    if (pair.points.empty()) {
      pair.own = own.collider;
      pair.other = other.collider;
      pair.relativeVelocity = side * touch.relativeVelocity;
    }
    pair.points.push_back({touch.point, side * touch.normal});
  }

  for (auto entry = pairs.begin(); entry != pairs.end();) {
    Pair& pair = entry->second;
    if (!pair.points.empty()) {
      news.emplace_back(pair.entered ? &Component::OnCollisionStay : &Component::OnCollisionEnter, pair);
      // The news holds a copy, so the pair can be cleared for the next step.
      pair = {.own = pair.own, .other = pair.other, .entered = true};
    } else if (pair.stepsApart > 0 || !IsAtRest(pair.own) || !IsAtRest(pair.other)) {
      ++pair.stepsApart;
    }
    const bool parted = pair.stepsApart == kStepsToPart;
    if (parted) news.emplace_back(&Component::OnCollisionExit, pair);
    entry = parted ? pairs.erase(entry) : std::next(entry);
  }
}

void Contacts::Report() {
  for (const auto& [hook, pair] : std::exchange(news, {})) TellBoth(pair, Hearers::kAll, hook);
}

void Contacts::Forget(const Collider& collider) {
  std::vector<Pair> ended;
  std::erase_if(pairs, [&](const auto& entry) {
    const bool ends = entry.second.own == &collider || entry.second.other == &collider;
    if (ends) ended.push_back(entry.second);
    return ends;
  });
  // Sent after the erasing, from copies, so handlers find `pairs` settled.
  for (const Pair& pair : ended) TellBoth(pair, Hearers::kLive, &Component::OnCollisionExit);
}

void Contacts::TellBoth(const Pair& pair, Hearers hearers, Hook hook) {
  if (!pair.own || !pair.other) return;
  const Collision seen{*pair.own, *pair.other, pair.relativeVelocity, pair.points};
  Collision mirrored{*pair.other, *pair.own, -pair.relativeVelocity, pair.points};
  for (ContactPoint& contact : mirrored.contacts) contact.normal = -contact.normal;
  Tell(seen.own, hearers, hook, seen);
  Tell(mirrored.own, hearers, hook, mirrored);
}

}  // namespace kb::physics
