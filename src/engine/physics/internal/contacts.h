// Turns each step's points of contact into one enter, stays and one exit for each pair of objects.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/internal/audience.h"
#include "engine/physics/internal/dynamics.h"

namespace kb::physics {

class Contacts {
 public:
  /// Works out the step's news. No game code runs.
  void Update(const std::vector<Touch>& touches);
  void Report();
  /// Sends the exits of a collider that will not live to see the next step.
  void Forget(const Collider& collider);

 private:
  using Hook = void (Component::*)(const Collision&);

  /// As seen from `own`.
  struct Pair {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 relativeVelocity{0};
    std::vector<ContactPoint> points;
    int stepsApart = 0;
    bool entered = false;
  };

  static void TellBoth(const Pair& pair, Hearers hearers, Hook hook);

  std::map<std::pair<Id, Id>, Pair> pairs;  ///< By the two owners, the older first.
  std::vector<std::pair<Hook, Pair>> news;
};

}  // namespace kb::physics
