// A world with physics, and the few props that the physics stories share.
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/frames.h"

namespace kb {

using Diary = std::vector<std::string>;

/// Writes down the enters and exits that its object hears of.
class Witness : public Component {
 public:
  Diary diary;
  // Trigger stays and collision stays add to this one count.
  int stays = 0;
  std::function<void(Collider&)> onTrigger = [](Collider&) {};
  std::function<void(const Collision&)> onCollision = [](const Collision&) {};

  void OnTriggerEnter(Collider& other) override {
    // The entry is written before the callback runs, so it is in the diary whatever the callback
    // then does to the other object.
    diary.push_back("enter " + NameOf(other));
    onTrigger(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { diary.push_back("exit " + NameOf(other)); }
  void OnCollisionEnter(const Collision& collision) override {
    diary.push_back("hit " + NameOf(collision.other));
    onCollision(collision);
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision& collision) override {
    diary.push_back("part " + NameOf(collision.other));
  }

 private:
  // A collider on a child object goes by the name of its root, so either half of a Sled is written
  // as "sled".
  static std::string NameOf(Collider& collider) { return collider.Owner().Root().name; }
};

// The tolerance is the radius of a sphere round the goal, not a bound for each axis: an offset of
// (0.3, 0.4, 0) needs 0.5.
MATCHER_P2(IsNear, goal, tolerance, fmt::format("is near ({}, {}, {})", goal.x, goal.y, goal.z)) {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, goal) <= tolerance;
}

class Stage : public testing::Test {
 protected:
  static constexpr Vec3 kCarSize{1.8f, 0.8f, 4.2f};

  static BoxCollider& Block(std::string name, Vec3 position, Vec3 size) {
    // The position is the centre of the box and the size its full edges: Ground, 1 high and
    // centred at -0.5, ends at -0.5 + 0.5 = 0.
    return NewObject(std::move(name)).SetPosition(position).Add<BoxCollider>(size);
  }

  /// Its top is at height 0.
  static BoxCollider& Ground() { return Block("ground", {0, -0.5f, 0}, {2000, 1, 2000}); }

  static BoxCollider& Volume(std::string name, Vec3 position, Vec3 size) {
    BoxCollider& volume = Block(std::move(name), position, size);
    volume.isTrigger = true;
    return volume;
  }

  /// Two triangles across x and z, of no thickness.
  static MeshCollider& Sheet(std::string name, Vec3 position, Vec2 size) {
    // The corners of both triangles run so that the cross product of their first two edges from
    // corner 0 points up; swapping two indices would turn a triangle over.
    const Vec2 half = size / 2.0f;
    return NewObject(std::move(name))
        .SetPosition(position)
        .Add<MeshCollider>(
            std::vector<Vec3>{
                {-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}},
            std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
  }

  static RigidBody& Crate(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
    return Block(std::move(name), position, size).Owner().Add<RigidBody>();
  }

  /// A weightless body with a front and a rear collider on child objects.
  static RigidBody& Sled(Vec3 position) {
    Object& object = NewObject("sled").SetPosition(position);
    // Each half is 2 long, so with centres at -1 and 1 they meet at z = 0 and reach from -2 to 2.
    for (float z : {-1.0f, 1.0f})
      object.AddChild("half").SetLocalPosition({0, 0, z}).Add<BoxCollider>(Vec3(1, 1, 2));
    RigidBody& body = object.Add<RigidBody>();
    body.useGravity = false;
    return body;
  }

  static std::shared_ptr<PhysicsMaterial> Surface(float friction, float bounce = 0) {
    return std::make_shared<PhysicsMaterial>(PhysicsMaterial{"surface", friction, bounce});
  }

  void Run(Seconds seconds) { RunFor(world, seconds); }

  // Must stay above physics, which is initialised from it.
  World world;
  Physics& physics = world.Add<Physics>();
};

}  // namespace kb
