/*
 * Runs a Box2D world of bodies that are each pinned to a shared static ground and turn under
 * torque and contacts. Creating a RigidBody2D builds its body, shapes and pin. Each step copies
 * the component's settings in, solves in substeps, writes the angles back to the objects, and only
 * then emits the contact signals that the listener queued. Torque lasts until the end of that
 * step.
 */
#include "engine/physics2d/physics_2d.h"

#include <box2d/box2d.h>

#include "engine/scene/world.h"

namespace kb {
namespace {

constexpr int kSubSteps = 4;  // Or a fast rim would pass through what leans on it.
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

// A contact event held until the solver is done; `what` picks the signal to emit on both
// colliders.
struct Report {
  Signal<Collider2D&> Collider2D::*what;
  Ref<Collider2D> first, second;
};

Collider2D* ColliderOf(b2Fixture* fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): a fixture keeps its pointer as an integer.
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Corners go from the collider's object through the world into the body's frame, so a shape on a
// shifted or turned child lands where it stands. The body must already have its pose.
void AddShape(b2Body& body, Collider2D& collider) {
  const auto place = [&](Vec2 point) {
    const Vec3 inWorld = collider.Owner().TransformPoint(Vec3(point, 0));
    return body.GetLocalPoint({inWorld.x, inWorld.y});
  };
  b2CircleShape disc;
  disc.m_p = place(Vec2(0));
  // Only the x scale counts, since a disc cannot be stretched.
  disc.m_radius = collider.radius * collider.Owner().Scale().x;
  b2PolygonShape outline;
  std::vector<b2Vec2> corners;
  std::ranges::transform(collider.corners, std::back_inserter(corners), place);
  // Box2D needs at least three corners, and by default takes no more than eight.
  if (!corners.empty()) outline.Set(corners.data(), corners.size());

  b2FixtureDef fixture;
  // CreateFixture clones the shape, so these locals may go when the function returns.
  fixture.shape = corners.empty() ? static_cast<b2Shape*>(&disc) : &outline;
  // Box2D multiplies the two frictions when it mixes them, so contacts here push along their
  // normal only.
  fixture.friction = 0;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  body.CreateFixture(&fixture);
}

}  // namespace

struct Physics2D::Simulation : b2ContactListener {
  b2World world{{0, 0}};
  b2Body* ground = nullptr;
  std::vector<Report> reports;

  void Note(Signal<Collider2D&> Collider2D::*what, b2Contact& contact) {
    reports.push_back({what, ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB())});
  }
  void BeginContact(b2Contact* contact) override { Note(&Collider2D::contactBegan, *contact); }
  void EndContact(b2Contact* contact) override {
    if (world.IsLocked()) Note(&Collider2D::contactEnded, *contact);  // Otherwise a body is being destroyed.
  }
};

Physics2D::Physics2D() : simulation(std::make_unique<Simulation>()) {
  const b2BodyDef fixed;
  // A default definition is static, which gives the pins something immovable to hold on to.
  simulation->ground = simulation->world.CreateBody(&fixed);
  simulation->world.SetContactListener(simulation.get());
  // Otherwise Box2D would drop the torque after the first substep, and it would act for a quarter
  // of the step.
  simulation->world.SetAutoClearForces(false);
  simulation->world.SetAllowSleeping(false);
}

Physics2D::~Physics2D() = default;

void Physics2D::StepPhysics(Seconds step) {
  const std::vector<RigidBody2D*>& bodies = World::Current().Active<RigidBody2D>();
  if (!autoSimulation || bodies.empty()) return;
  for (RigidBody2D* flat : bodies) {
    flat->body->SetAngularDamping(flat->angularDrag);
    flat->body->SetType(flat->locked ? b2_staticBody : b2_dynamicBody);
    // The centre of mass lies on the pin, so the inertia is the one about the pivot.
    const b2MassData mass{.mass = 1, .center = {0, 0}, .I = flat->inertia};
    flat->body->SetMassData(&mass);  // A change of type forgets it.
  }
  b2World& world = simulation->world;
  // A step of 0.02 s is solved as four of 0.005 s.
  for (int i = 0; i < kSubSteps; ++i) world.Step(step / kSubSteps, kVelocityIterations, kPositionIterations);
  world.ClearForces();
  // Angles are written before any signal goes out, so listeners see the new pose. Tilt about x and
  // y is reset to zero.
  for (RigidBody2D* flat : bodies) flat->Owner().SetEuler({0, 0, flat->Angle()});

  // Stays are queued after the begins and ends, so a contact that began in this step and still
  // touches reports both.
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) simulation->Note(&Collider2D::contactStays, *contact);
  }
  // The queue is emptied before the first signal, so the loop walks a list of its own whatever
  // listeners do.
  for (const auto& [what, first, second] : std::exchange(simulation->reports, {})) {
    ((*first).*what).Emit(*second);
    ((*second).*what).Emit(*first);
  }
}

void RigidBody2D::OnCreate() {
  Physics2D::Simulation& simulation = *Service<Physics2D>().simulation;
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = {Owner().Position().x, Owner().Position().y};
  definition.angle = glm::radians(Owner().Euler().z);
  body = simulation.world.CreateBody(&definition);
  // Shapes are built once, here; later changes to a collider's radius, corners or scale do not
  // reach its fixture.
  for (Collider2D* collider : Owner().GetAllInChildren<Collider2D>()) AddShape(*body, *collider);

  b2RevoluteJointDef pin;
  // The joint takes the present angle as its zero, so a swing of 30 allows 30 degrees either way
  // from the starting pose.
  pin.Initialize(simulation.ground, body, definition.position);
  pin.enableLimit = swing.has_value();
  pin.upperAngle = glm::radians(swing.value_or(0));
  pin.lowerAngle = -pin.upperAngle;
  simulation.world.CreateJoint(&pin);
}

// Box2D destroys the body's fixtures and its pin along with it.
void RigidBody2D::OnDestroy() { body->GetWorld()->DestroyBody(body); }

void RigidBody2D::AddTorque(float torque) {
  if (locked) return;
  // Box2D ignores torque on a static body, so the type has to change first.
  body->SetType(b2_dynamicBody);  // It may have been unlocked since the last step.
  body->ApplyTorque(torque, true);
}

float RigidBody2D::AngularVelocity() const { return glm::degrees(body->GetAngularVelocity()); }

float RigidBody2D::LinearSpeed() const { return body->GetLinearVelocity().Length(); }

// Box2D's angle counts whole turns and can be negative: 450 becomes 90, and -90 becomes 270.
Degrees RigidBody2D::Angle() const { return Repeat(glm::degrees(body->GetAngle()), 360); }

void RigidBody2D::Rest(Degrees angle) {
  // The angle is absolute, not measured from the starting pose; the position stays on the pin.
  body->SetTransform(body->GetPosition(), glm::radians(angle));
  body->SetAngularVelocity(0);
}

}  // namespace kb
