// The looks of challenges: what is laid out along a course, and what marks its places.
#pragma once

#include "art/challenges/course_plan.h"
#include "art/world/prop.h"

namespace kb::challenges {

using outdoors::Prop;

/// A parkour's decks and the piers under them, where they stand in the world.
Prop MakeDecks(const CoursePlan& plan, Color color);
/// White chevrons that lie along the route, closer together before and in a bend.
MeshData MakeChevrons(const CoursePlan& plan, const outdoors::Land& land);
/// Boards that stand round the outside of each sharp bend and point into it.
struct BendBoards {
  Prop boards;
  MeshData arrows;  ///< White, and apart so that they can shine at night.
};
BendBoards MakeBendBoards(const CoursePlan& plan, const outdoors::Land& land);

/// A white hoop of that radius across the z axis, with a shaft of light above it.
MeshData MakeHoop(float radius);
/// A white ring of light on the ground, with a shaft of light above its middle.
MeshData MakeBeacon(float radius);
/// A cube of side 1 round the origin, with a plus or a minus on each face.
Prop MakeSmashBox(bool plus);
/// A gantry across the z axis whose cameras watch both ways.
Prop MakeCameraGantry(float span);

}  // namespace kb::challenges
