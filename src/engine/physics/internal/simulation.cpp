#include "engine/physics/internal/simulation.h"

#include "engine/log/log.h"
#include "engine/physics/ball_joint.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/internal/corrections.h"
#include "engine/physics/internal/wheels.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace kb::physics {
namespace {

constexpr float kTolerance = 0.001f;  // below this, a change of place or scale is rounding
constexpr float kWakingReach = 1;     // m; a car's wheels reach this far beyond its colliders

Placement PlacementOf(const Object& object) { return {object.Position(), object.Rotation()}; }

btTransform TransformOf(const Placement& placement) {
  return ToBullet(placement.position, placement.rotation);
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
  for (int row = 0; row < 3; ++row) {
    if (a.getBasis()[row].distance(b.getBasis()[row]) > kTolerance) return false;
  }
  return a.getOrigin().distance(b.getOrigin()) <= kTolerance;
}

/// Whether a leader moves its hung body this step: a free one while it is awake, a kinematic one while the
/// game moves it.
bool Astir(const Body& leader) {
  if (leader.IsKinematic()) return !NearlyEqual(leader.stepStart, leader.rigid.getWorldTransform());
  return leader.rigid.isActive();
}

}  // namespace

Simulation& Simulation::Current() { return *Service<Physics>().simulation; }

void Simulation::Add(Collider& collider) {
  collider.id = ++lastId;
  Queue(collider);
}

void Simulation::Remove(Collider& collider) {
  if (!collider.fixture) return;
  Fixture& fixture = *collider.fixture;
  WakeBodiesAround(fixture);
  if (Body* body = fixture.body) {
    std::erase(body->fixtures, &fixture);
    if (!fixture.isTrigger) {
      dynamics.Remove(*body);  // Its contacts point at the shape that is about to go.
      body->fixturesChanged = true;
    }
  }
  triggers.Remove(fixture);
  dynamics.Remove(fixture);
  space.Remove(fixture);
  collider.fixture.reset();
}

void Simulation::Rebuild(Collider& collider) {
  Remove(collider);
  Queue(collider);
}

void Simulation::NoteMove(Collider& collider) {
  if (!showing) Queue(collider);
}

void Simulation::Forget(const Collider& collider) {
  contacts.Forget(collider);
  triggers.Forget(collider);
}

void Simulation::Queue(Collider& collider) {
  if (!std::exchange(collider.queued, true)) queue.emplace_back(collider);
}

void Simulation::Add(RigidBody& component) {
  component.body = std::make_unique<Body>(component, ++lastId);
  Body& body = *component.body;
  body.shown = PlacementOf(component.Owner());
  body.RequestTeleport(body.shown);
  bodies.push_back(&body);
  for (Collider* collider : component.Owner().GetAllInChildren<Collider>()) Queue(*collider);
}

void Simulation::Remove(RigidBody& component) {
  Body& body = *component.body;
  while (!body.fixtures.empty()) Rebuild(body.fixtures.back()->collider);
  dynamics.Remove(body);
  std::erase(bodies, &body);
  std::erase(hung, &body);
  component.body.reset();
}

void Simulation::NoteMove(RigidBody& component) {
  if (!component.body) return;
  Body& body = *component.body;
  const Placement seen = PlacementOf(component.Owner());
  const Placement before = std::exchange(body.shown, seen);
  if (std::exchange(body.placing, false)) return;
  body.given.reset();  // Moved by the game, or with an object above it.
  // A kinematic body rides along on a body above it; a free one is put back when its turn comes.
  if (seen == before || (showing && !component.isKinematic)) return;

  // The object lags behind its body, so turning it must not also drag the body back.
  Placement goal = body.Intended();
  if (seen.position != before.position) goal.position = seen.position;
  if (seen.rotation != before.rotation) goal.rotation = seen.rotation;
  body.requested = goal;
  if (glm::distance(goal.position, body.current.position) > component.longestSweep)
    body.RequestTeleport(goal);
}

void Simulation::CatchUp() {
  CatchUpMoves();
  for (Body* body : bodies) CatchUp(*body);
}

void Simulation::CatchUpMoves() {
  for (const Ref<Collider>& collider : std::exchange(queue, {})) {
    if (!collider) continue;
    collider->queued = false;
    if (collider->Live()) CatchUp(*collider);
  }
  for (Body* body : bodies) {
    if (body->requested) CatchUp(*body);
  }
}

void Simulation::CatchUp(Collider& collider) {
  const Object& object = collider.Owner();
  const RigidBody* carrier = collider.Body();
  Body* body = carrier ? BodyOf(*carrier) : nullptr;
  if (const Fixture* old = collider.fixture.get()) {
    if (old->body != body || glm::distance(old->scale, object.Scale()) > kTolerance) Remove(collider);
  }
  const bool isNew = !collider.fixture;
  if (isNew) CreateFixture(collider, body);
  if (!collider.fixture) return;

  Fixture& fixture = *collider.fixture;
  btTransform local = TransformOf(PlacementOf(object));
  if (body) local = TransformOf(PlacementOf(carrier->Owner())).inverseTimes(local);
  local.setOrigin(local(ToBullet(collider.Centre() * fixture.scale) + fixture.shape.offset));
  if (!isNew && NearlyEqual(local, fixture.local)) return;

  fixture.local = local;
  if (body && !fixture.isTrigger) body->fixturesChanged = true;
  if (!isNew) WakeBodiesAround(fixture);
  MoveFixture(fixture, body ? body->Pose() * local : local, /*swept=*/false);
  WakeBodiesAround(fixture);
}

void Simulation::CreateFixture(Collider& collider, Body* body) {
  const Object& object = collider.Owner();
  auto fixture =
      std::make_unique<Fixture>(collider, collider.Solid(), object.Scale(), body || collider.isTrigger);
  if (!fixture->shape.solid) {
    log::Warn("The collider of '{}' has no usable shape", object.name);
    return;
  }
  const PhysicsMaterial material = collider.material ? *collider.material : PhysicsMaterial{};
  fixture->id = collider.id;
  fixture->owner = body ? body->id : collider.id;
  if (const Id first = object.Get<Collider>()->id; !body && first != 0) fixture->owner = first;
  fixture->body = body;
  fixture->isTrigger = collider.isTrigger;
  fixture->friction = material.friction;
  fixture->bounce = material.bounce;
  if (body) body->fixtures.push_back(fixture.get());
  collider.fixture = std::move(fixture);
}

void Simulation::CatchUp(Body& body) {
  const bool teleported = std::exchange(body.teleporting, false);
  const bool reshaped = body.NeedsReshape();
  if (teleported || reshaped) dynamics.Remove(body);
  if (reshaped) body.Reshape();
  if (body.requested) {
    if (teleported) std::ranges::for_each(body.fixtures, [&](Fixture* f) { WakeBodiesAround(*f); });
    body.previous = body.current = *body.requested;
    body.requested.reset();
    body.SetPose(TransformOf(body.current));
    body.rigid.activate(true);
    if (teleported) body.stepStart = body.rigid.getWorldTransform();
    MoveFixtures(body, /*swept=*/!teleported);
  }
  if (teleported || reshaped) dynamics.Add(body);
}

void Simulation::MoveFixture(Fixture& fixture, const btTransform& pose, bool swept) {
  fixture.sweep = swept ? fixture.sweep + pose.getOrigin() - fixture.pose.getOrigin() : kZero;
  fixture.pose = pose;
  space.Place(fixture);
  triggers.NoteMove(fixture);
  if (!fixture.body && !fixture.isTrigger) dynamics.Place(fixture);
}

void Simulation::MoveFixtures(Body& body, bool swept) {
  const btTransform pose = body.Pose();
  for (Fixture* fixture : body.fixtures) MoveFixture(*fixture, pose * fixture->local, swept);
}

void Simulation::WakeBodiesAround(const Fixture& fixture) {
  if (fixture.isTrigger) return;
  btDbvtVolume bounds = fixture.leaf->volume;
  bounds.Expand(btVector3(kWakingReach, kWakingReach, kWakingReach));
  for (Fixture* near : space.Near(bounds, Among::kBodies)) near->body->rigid.activate();
}

void Simulation::Accelerate(Seconds step, Vec3 gravity, const std::vector<Hinge>& hinges) {
  for (WheelCollider* wheel : World::Current().Active<WheelCollider>()) {
    const RigidBody* car = RigidBody::Carrying(wheel->Owner());
    if (car && car->body) car->body->wheels.push_back(wheel);
  }
  for (Body* body : bodies) {
    const std::vector<WheelCollider*> wheels = std::exchange(body->wheels, {});
    if (AnyWheelAstir(wheels)) body->rigid.activate();
    // A hung body's drag, locks and spin limit act on its turning against its leader.
    const auto hinge = std::ranges::find(hinges, body, [](const Hinge& h) { return &h.a; });
    body->Accelerate(step, gravity, hinge != hinges.end() ? hinge->spin : Vec3(0));
    if (!wheels.empty() && body->IsFree()) StepWheels(*body, wheels, space, step, gravity);
  }
}

std::vector<Pin> Simulation::GatherPins() {
  std::vector<Pin> pins;
  for (BallJoint* joint : World::Current().Active<BallJoint>()) {
    const RigidBody* own = joint->Owner().Get<RigidBody>();
    if (!own || !own->body || !joint->connectedBody || !joint->connectedBody->body) continue;
    const Pin pin{*own->body, *joint->connectedBody->body, ToBullet(joint->anchor),
                  ToBullet(joint->connectedAnchor)};
    if (pin.a.Pose()(pin.onA).distance(pin.b.Pose()(pin.onB)) > joint->breakDistance) {
      joint->connectedBody = nullptr;
    } else if (pin.a.IsFree() || pin.b.IsFree()) {
      // Otherwise the sleeper would be pulled for a step without its weight or its wheels.
      for (Body* body : {&pin.a, &pin.b}) {
        if (!body->rigid.isActive()) body->rigid.activate();
      }
      pins.push_back(pin);
    }
  }
  return pins;
}

std::vector<Hinge> Simulation::GatherHinges() {
  std::vector<Hinge> hinges;
  std::vector<Body*> stillHung;
  for (ConfigurableJoint* joint : World::Current().Active<ConfigurableJoint>()) {
    const RigidBody* own = joint->Owner().Get<RigidBody>();
    if (!own || !own->body || own->isKinematic || !joint->connectedBody || !joint->connectedBody->body)
      continue;
    Body& a = *own->body;
    Body& b = *joint->connectedBody->body;
    // Joined, it is put at rest on its leader, as after a teleport of the leader's.
    const bool joining = joint->joined != joint->connectedBody;
    if (joining) {
      joint->joined = joint->connectedBody;
      joint->rest = glm::inverse(b.current.rotation) * a.current.rotation;
    }
    if (!std::exchange(a.hung, true)) dynamics.Remove(a);
    stillHung.push_back(&a);
    // What is not a number would stay in the hung body for good.
    const bool sound = IsFinite(b.current.position) && IsFinite(b.current.rotation) &&
                       IsFinite(b.component.velocity) && IsFinite(b.component.angularVelocity);
    if (!sound) continue;
    PassOn(*joint, a, b, joining);
    if (Astir(b) && !a.rigid.isActive()) a.rigid.activate();
    if (!a.IsFree()) continue;
    hinges.push_back(Hang(a, b, joint->anchor, joint->connectedAnchor, joint->rest));
    Hinge& hinge = hinges.back();
    hinge.limit = glm::radians(glm::max(joint->angularLimit, Vec3(0)));
    hinge.stiffness = joint->angularSpring;
    hinge.damping = joint->angularDamper;
  }
  // A body let go of by its joint goes back to Bullet.
  for (Body* body : hung) {
    if (std::ranges::find(stillHung, body) != stillHung.end()) continue;
    body->hung = false;
    dynamics.Add(*body);
  }
  hung = std::move(stillHung);
  return hinges;
}

void Simulation::PassOn(ConfigurableJoint& joint, Body& own, Body& connected, bool joining) {
  RigidBody& a = own.component;
  const RigidBody& b = connected.component;
  const auto carried = [&](Vec3 point) {
    const Vec3 arm = point - FromBullet(connected.rigid.getCenterOfMassPosition());
    return b.velocity + glm::cross(b.angularVelocity, arm);
  };
  if (std::exchange(joint.teleportsSeen, connected.teleports) != connected.teleports || joining) {
    const Quat rotation = connected.current.rotation * joint.rest;
    const Vec3 pivot = connected.current.position + connected.current.rotation * joint.connectedAnchor;
    own.RequestTeleport({pivot - rotation * joint.anchor, rotation});
    CatchUp(own);
    a.velocity = carried(FromBullet(own.rigid.getCenterOfMassPosition()));
    a.angularVelocity = b.angularVelocity;
  } else if (!connected.IsKinematic()) {
    const Vec3 push = b.velocity - connected.leftVelocity;
    const Vec3 twist = b.angularVelocity - connected.leftSpin;
    const Vec3 arm =
        FromBullet(own.rigid.getCenterOfMassPosition() - connected.rigid.getCenterOfMassPosition());
    a.velocity += push + glm::cross(twist, arm);
    a.angularVelocity += twist;
  }
}

void Simulation::Step(Seconds step, Vec3 gravity) {
  if (!(step > 0) || !std::isfinite(step)) return;  // It would divide by nothing.
  CatchUp();
  const std::vector<Pin> pins = GatherPins();
  const std::vector<Hinge> hinges = GatherHinges();
  Accelerate(step, gravity, hinges);
  const std::vector<Touch> touches = dynamics.Step(step, pins);
  for (Body* body : bodies) {
    body->previous = body->current;
    if (body->IsFree() && !body->hung) {
      body->LimitSpin(step);
      StopAtObstacles(*body, space);
    }
  }
  // Only now is each leader where the step leaves it, so that the anchors never part.
  for (const Hinge& hinge : hinges) Swing(hinge, step);

  std::vector<Body*> movers;
  for (Body* body : bodies) {
    if (body->IsFree()) movers.push_back(body);
    body->leftVelocity = body->component.velocity = FromBullet(body->rigid.getLinearVelocity());
    body->leftSpin = body->component.angularVelocity = FromBullet(body->rigid.getAngularVelocity());
  }
  for (Body* body : movers) AdoptStep(*body);
  ShowBodies(1);

  // Handlers may change anything, so all the news is gathered before the first of them runs.
  contacts.Update(touches);
  triggers.Update(space);
  contacts.Report();
  triggers.Report();
}

void Simulation::AdoptStep(Body& body) {
  const btTransform pose = body.Pose();
  body.current = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
  MoveFixtures(body, /*swept=*/true);
}

void Simulation::ShowBodies(float blend) {
  showing = true;
  // By index, because a component that hears of the move may show or hide a body.
  for (size_t i = 0; i < bodies.size(); ++i) {
    Body& body = *bodies[i];
    if (body.component.isKinematic) continue;
    Placement place = body.Intended();
    if (blend < 1 && body.component.interpolate && !body.requested && body.previous != place) {
      place = {glm::mix(body.previous.position, place.position, blend),
               glm::slerp(body.previous.rotation, place.rotation, blend)};
    }
    if (place == body.shown || place == body.given) continue;
    // Read back, an object is never quite where it was put, and would be put there again at every showing.
    // So the body remembers what it gave, and its object's report of that move is passed over; but what the
    // object reads back tells which part of it the game moves next.
    body.given = place;
    body.placing = true;
    RigidBody& component = body.component;
    component.Owner().SetPose(place.position, place.rotation);
    // A component that heard of the move may have taken the body away.
    if (Body* still = component.body.get()) {
      still->placing = false;
      still->shown = PlacementOf(component.Owner());
    }
  }
  showing = false;
}

}  // namespace kb::physics
