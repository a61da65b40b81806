// Keeps track of what is inside each trigger, looking only at what has moved.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/internal/space.h"

namespace kb::physics {

class Triggers {
 public:
  void NoteMove(Fixture& fixture);
  void Remove(Fixture& fixture);
  /// Sends the exits of a collider that will not live to see the next step.
  void Forget(const Collider& collider);

  /// Tests what has moved, and works out the step's news. No game code runs.
  void Update(const Space& space);
  /// Sends that news: exits, then stays, then enters in the order they were passed.
  void Report();

 private:
  using Key = std::pair<Id, Id>;

  struct Crossing {
    Fixture* volume = nullptr;
    Fixture* visitor = nullptr;
    float when = 1;       ///< The fraction of the step at which it began.
    bool passed = false;  ///< In and out again within the step.
  };

  struct Visit {
    Ref<Collider> volume;
    Ref<Collider> visitor;
  };

  struct Arrival {
    Key key;
    Visit visit;
    float when = 1;
    Ref<RigidBody> body;
    int teleports = 0;  ///< The body's count when it arrived.
  };

  void Test(Fixture& mover, Fixture& other);
  void GatherNews();

  std::vector<Fixture*> moved;
  std::map<Key, Crossing> crossings;  ///< By the ids of the two fixtures.
  std::map<Key, Visit> visits;        ///< By the volume's id and the visitor's owner.
  std::vector<Visit> exits;
  std::vector<Visit> stays;
  std::vector<Arrival> arrivals;
};

}  // namespace kb::physics
