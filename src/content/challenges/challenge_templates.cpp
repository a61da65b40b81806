/*
 * Turns the challenge list into objects and templates. "Events/EventsParent" is the entry:
 * building it creates a point or a speed camera for each challenge, and registers that challenge's
 * icon and course as further templates. These can therefore be instantiated only after the parent
 * has been built. A course gathers checkpoints, chevrons and boxes, and its kind decides whether
 * boards, cones or decks join them.
 */
#include "content/challenges/challenge_templates.h"

#include "art/challenges/course_models.h"
#include "art/world/pickups.h"
#include "content/challenges/challenge_list.h"
#include "content/challenges/challenge_markers.h"
#include "content/world/world_art.h"
#include "core/scripts/small_scripts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/challenges/timer_object.h"
#include "freeroam/scenery/debris.h"
#include "freeroam/world/volumes.h"

namespace kb::challenges {
namespace {

using namespace outdoors;

constexpr Color kChevronColor = Color::Hex(0x35C4F0, 0.85f);

// Metres.
constexpr float kPointRadius = 8;
constexpr float kCameraWarning = 130;  // At which a camera's info panel opens.
constexpr float kBoxSide = 2;

// Spots hold a yaw and no tilt, so objects stand upright even on a slope.
Object& PutOn(Object& object, const Spot& spot) {
  return object.SetPose(spot.position, FromEuler({0, spot.yaw, 0}));
}

void ShowProp(Object& object, Prop prop) { ShowMeshes(object, ToMeshes(std::move(prop.meshes))); }

// Drawn as large as it reacts: beacon and trigger share kPointRadius.
void BuildPoint(Object& point, const Challenge& challenge) {
  PutOn(point, challenge.plan.SpotAt(0)).tag = "event";
  point.Add<SphereCollider>(kPointRadius).isTrigger = true;
  AddGlowing(point, MakeBeacon(kPointRadius), ColorOf(challenge.record.Kind()).WithAlpha(0.85f));
}

void BuildSpeedCamera(Object& camera, const Challenge& challenge) {
  // The first route point's width serves for the gantry and both of its triggers, so a car cannot
  // pass beside them on a road of that width.
  const float span = challenge.plan.route.front().width;
  PutOn(camera, challenge.plan.checkpoints.front()).tag = "speedCamera";
  camera.Add<SpeedCameraKeeper>().requiredSpeed = challenge.requiredSpeed;
  // A thin slice, 2 m deep. Raised by 3 m, the 6 m high box starts at the ground.
  camera.Add<BoxCollider>(Vec3{span, 6, 2}, kUp * 3.f).isTrigger = true;
  ShowProp(camera, MakeCameraGantry(span));

  Object& approach = camera.AddChild("Approach");
  approach.tag = "eventInfoTrigger";
  // Centred on the gantry, the box is 260 m long and so reaches 130 m both ways, whichever
  // direction the car comes from.
  approach.Add<BoxCollider>(Vec3{span, 6, 2 * kCameraWarning}, kUp * 3.f).isTrigger = true;
}

void AddBoxes(Object& course, const std::vector<Spot>& spots, bool plus) {
  // Converted once and shared by all the boxes of this colour.
  const Meshes look = ToMeshes(MakeSmashBox(plus).meshes);
  for (const Spot& spot : spots) {
    // Raised by half a side, 1 m, so that the box stands on its spot instead of being sunk into
    // it.
    Object& box = PutOn(course.AddChild("Box"), {spot.position + kUp * (kBoxSide / 2), spot.yaw});
    // Sizes below the scale are local: the point box's 1.5 means 3 m and the penalty box's 1 means
    // 2 m.
    box.SetLocalScale(Vec3{kBoxSide}).tag = plus ? "pointbox" : "antibox";
    // A point box is wider than it looks, and a penalty box is not.
    box.Add<BoxCollider>(Vec3{plus ? 1.5f : 1}).isTrigger = true;
    ShowMeshes(box, look);
  }
}

/// Its eighths, which fly apart.
void BuildLooseBox(Object& loose, bool plus) {
  constexpr float kPieceMass = 2, kPieceSide = 0.22f;
  loose.Add<Debris>();
  loose.Add<TimedDestroyer>().time = 4;
  const Meshes look = ToMeshes(MakeSmashBox(plus).meshes);
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` choose the side on x, y and z. Corner 5 is binary 101: (1, 0, 1)
    // less 0.5, halved, is (0.25, -0.25, 0.25). Centres are thus 0.5 apart and pieces 0.22 wide,
    // which leaves gaps, so the bodies do not start out overlapping.
    const Vec3 place = (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) / 2.f;
    Object& piece = loose.AddChild("Piece").SetLocalPosition(place).SetLocalScale(Vec3{kPieceSide});
    piece.tag = "destructibleProp";  // A knock from one is no crash.
    piece.Add<BoxCollider>();
    piece.Add<RigidBody>().mass = kPieceMass;
    ShowMeshes(piece, look);
  }
}

/// They mark a lane wide enough to slide in, across open ground.
void AddCones(Object& course, const CoursePlan& plan) {
  constexpr float kHalfLane = 10, kScale = 1.4f;
  constexpr size_t kEvery = 4;  // Route points.
  Breakable cone = MakeTrafficCone();
  // Moves only the meshes out of `cone`; its size is still read in the loop.
  const Meshes look = ToMeshes(std::move(cone.whole.meshes));
  for (const Spot& spot : plan.Verges(kHalfLane, kEvery)) {
    Object& prop = PutOn(course.AddChild("Cone"), spot).SetLocalScale(Vec3{kScale});
    prop.tag = "destructibleProp";
    prop.Add<DestructibleProp>().objectToInstantiate = "Debris/cone";
    // A trigger, so the cone does not stop the car that hits it. The box is raised by half its
    // height to stand on the ground.
    prop.Add<BoxCollider>(cone.size, kUp * (cone.size.y / 2)).isTrigger = true;
    ShowMeshes(prop, look);
  }
}

void AddDecks(Object& course, const CoursePlan& plan, Color color) {
  // The prop is used up in steps: its deck goes to the collider, its solids are read for the
  // piers, and what is left is moved into ShowProp. That call must stay last.
  Prop decks = MakeDecks(plan, color);
  course.Add<MeshCollider>(ToCollisionMesh(std::move(decks.deck)));
  for (const Solid& pier : decks.solids)
    course.AddChild("Pier").SetPosition(pier.centre).Add<BoxCollider>(pier.size);
  ShowProp(course, std::move(decks));
}

/// A net of volumes below the decks, which tells the player how to get back up.
void AddFallVolumes(Object& course, const CoursePlan& plan) {
  constexpr size_t kEvery = 8;  // Route points.
  constexpr float kLeastHeight = 3.5f, kReach = 50, kDepth = 1;
  // Looks at each eighth route point and may hang a square net of 50 m there, centred on the
  // ground.
  for (size_t i = 0; i < plan.route.size(); i += kEvery) {
    const Vec3 above = plan.route[i].position;
    // A point counts if it is under 3.5 m high and within 37.5 m on the map.
    const auto lowAndNear = [&](const RoutePoint& point) {
      return point.position.y < kLeastHeight &&
             glm::distance(OnMap(point.position), OnMap(above)) < kReach * 0.75f;
    };
    // No net goes where the course itself runs low nearby, or cars still on it would set it off.
    // The test includes the point itself, so a deck at 2 m gets none.
    if (std::ranges::any_of(plan.route, lowAndNear)) continue;
    Object& net = course.AddChild("Net").SetPosition({above.x, 0, above.z});
    net.tag = "interactiveTrigger";
    net.Add<InteractiveTrigger>().voidEnterName = "FalledFromParkour";
    net.Add<BoxCollider>(Vec3{kReach, kDepth, kReach}).isTrigger = true;
  }
}

// Runs when the course's template is instantiated, and adds everything below `course`, so that
// removing that one object clears the whole course.
void BuildCourse(Object& course, const Challenge& challenge) {
  const CoursePlan& plan = challenge.plan;
  const Land& land = *WorldArt::Get().land;
  const EventKind kind = challenge.record.Kind();
  auto& keeper = course.Add<CheckPointKeeper>();
  // An event without checkpoints gets a single one at the start of its route, so the keeper's list
  // is not empty. The order of the plan is kept.
  for (const Spot& spot : challenge.record.HasCheckpoints() ? plan.checkpoints : std::vector{plan.SpotAt(0)})
    keeper.checkpoints.emplace_back(PutOn(course.AddChild("Checkpoint"), spot));

  // The material is this mesh's own, so the decal flag affects nothing else.
  AddGlowing(course, MakeChevrons(plan, land), kChevronColor).material->decal = true;
  AddBoxes(course, plan.pointBoxes, true);
  AddBoxes(course, plan.penaltyBoxes, false);
  if (kind == EventKind::kTimeTrial) {
    // Boards and arrows are separate members, so each can be moved out in turn.
    BendBoards bends = MakeBendBoards(plan, land);
    ShowProp(course, std::move(bends.boards));
    AddGlowing(course, std::move(bends.arrows), ColorOf(kind));
  }
  if (kind == EventKind::kDriftExtreme) AddCones(course, plan);
  if (kind == EventKind::kParkour) {
    AddDecks(course, plan, ColorOf(kind));
    AddFallVolumes(course, plan);
  }
}

void BuildEvents(Object& events) {
  const ChallengeList& list = ChallengeList::Get();
  Resources& resources = World::Current().resources;
  events.Add<EventKeeper>().eventLevel = list.eventLevel;
  for (const Challenge& challenge : list.challenges) {
    Object& point = events.AddChild(challenge.Name());
    // Assigns just the EventRecord part of the component; whatever EventProperties adds to it is
    // left alone.
    static_cast<EventRecord&>(point.Add<EventProperties>()) = challenge.record;
    if (challenge.record.Kind() == EventKind::kSpeedCamera) {
      BuildSpeedCamera(point, challenge);
    } else {
      BuildPoint(point, challenge);
      // The lambdas hold a reference to the list's element, not a copy. This works because the
      // list is a static that stays unchanged until the program ends. Speed cameras have no course
      // and so register none.
      resources.DefineTemplate(challenge.record.CoursePath(list.eventLevel),
                               [&challenge](Object& course) { BuildCourse(course, challenge); });
    }
    resources.DefineTemplate("Events/Icons/" + challenge.Name(),
                             [&challenge](Object& icon) { BuildIcon(icon, challenge.record); });
    // The same name ends the icon template's path above, so the two must change together.
    point.Add<EventIconSpawner>().iconNameToSpawn = challenge.Name();
  }
}

}  // namespace

// The parent's template only names BuildEvents, so no challenge is read from disk until it is
// instantiated.
void DefineChallenges(Resources& resources) {
  resources.DefineTemplate("Events/EventsParent", BuildEvents);
  resources.DefineTemplate("TimerObject", [](Object& clock) { clock.Add<TimerObject>(); });
  resources.DefineTemplate("Misc/PointBoxRigidbody", [](Object& loose) { BuildLooseBox(loose, true); });
  resources.DefineTemplate("Misc/AntiBoxRigidbody", [](Object& loose) { BuildLooseBox(loose, false); });
  DefineMarkers(resources);
}

}  // namespace kb::challenges
