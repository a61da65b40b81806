/*
 * Checks rays and sphere casts against a scene built through the Stage fixture: what a filter lets
 * through, how far away the hit lies, and that casts see changes to objects at once. The distances
 * follow from the near face of each shape, so a one metre cube centred at z 10 is hit at 9.5.
 */
#include "engine/physics/stage.h"

namespace kb {
namespace {

using Casts = Stage;

TEST_F(Casts, TheFilterChoosesWhatIsHit) {
  RigidBody& sled = Sled({0, 0, 3});
  Volume("volume", {0, 0, 7}, Vec3(1));
  Block("glass", {0, 0, 10}, Vec3(1)).Owner().layer = 4;
  Block("wall", {0, 0, 20}, Vec3(1));
  // Each filter drops the nearest remaining thing: the sled's face at 1, the trigger at 6.5, the
  // glass on layer 4 at 9.5, then the wall at 19.5.
  const std::pair<CastFilter, float> cases[] = {{{}, 1},
                                                {{.ignoredBody = &sled, .hitsTriggers = true}, 6.5f},
                                                {{.ignoredBody = &sled}, 9.5f},
                                                {{.layers = ~MaskOfLayer(4), .ignoredBody = &sled}, 19.5f}};
  for (const auto& [filter, distance] : cases) {
    // The direction is three units long, yet the distance must still come back in metres.
    const CastHit ray = physics.Raycast(Vec3(0), kForward * 3.0f, INFINITY, filter).value();
    EXPECT_NEAR(ray.distance, distance, 0.001f);
    EXPECT_THAT(ray.normal, IsNear(-kForward, 0.001f));
    // The ball's centre stops one radius, 0.3, short of the face the ray meets.
    const CastHit ball = physics.SphereCast({0.4f, 0, 0}, 0.3f, kForward, 50, filter).value();
    EXPECT_NEAR(ball.distance, distance - 0.3f, 0.01f);
    EXPECT_EQ(ball.collider, ray.collider);
  }
  EXPECT_FALSE(physics.Raycast(Vec3(0), kForward, 0.9f));
  EXPECT_FALSE(physics.Raycast({0.7f, 0, 0}, kForward, 50));
  // The ray at x 0.7 passes beside the cubes, whose sides lie at 0.5, but this ball reaches in to
  // 0.4.
  EXPECT_TRUE(physics.SphereCast({0.7f, 0, 0}, 0.3f, kForward, 50));
}

TEST_F(Casts, SeeChangesAtOnceAndPassOutOfSolids) {
  Object& street = NewObject("street");
  BoxCollider& wall = street.AddChild("wall").Add<BoxCollider>();
  // A miss falls back to a default CastHit, so 0 stands for nothing hit.
  const auto distance = [&] { return physics.Raycast(Vec3(0), kForward, 50).value_or(CastHit{}).distance; };
  // The ray starts inside the cube and must not report it.
  EXPECT_EQ(distance(), 0);
  EXPECT_FALSE(physics.SphereCast(Vec3(0), 0.2f, kForward, 50));
  street.SetPosition({0, 0, 10});
  EXPECT_NEAR(distance(), 9.5f, 0.001f);
  street.SetLocalScale(Vec3(4));
  EXPECT_NEAR(distance(), 8, 0.001f);
  wall.size = Vec3(2);
  // Size 2 under the parent's scale of 4 makes a cube of 8, so its face lies at 10 - 4 = 6.
  wall.Rebuild();
  EXPECT_NEAR(distance(), 6, 0.001f);
  wall.SetEnabled(false);
  EXPECT_EQ(distance(), 0);
}

TEST_F(Casts, SeeABodyWhereTheGameHasJustPutIt) {
  RigidBody& sled = Sled({0, 0, 10});
  Run(0.1f);
  const auto distance = [&] { return physics.Raycast(Vec3(0), kForward, 50).value_or(CastHit{}).distance; };
  EXPECT_NEAR(distance(), 8, 0.001f);
  // No frame runs between the move and the cast.
  sled.Owner().SetPosition({0, 0, 20});
  EXPECT_NEAR(distance(), 18, 0.001f);
  sled.Teleport({0, 0, 30}, Quat(1, 0, 0, 0));
  EXPECT_NEAR(distance(), 28, 0.001f);
}

TEST_F(Casts, AHeightFieldLiesWhereItsSamplesSay) {
  const HeightField slope{3, 2, {2, 10}, {0, 1, 2, 4, 5, 6}};
  NewObject("hill").SetPosition({100, 10, 0}).Add<HeightFieldCollider>(std::make_shared<HeightField>(slope));
  // Local x 3 lies midway between the samples 1 and 2, giving 1.5, and z 2.5 is a quarter of the
  // way to the next row, which is 4 higher: 1.5 + 1.
  EXPECT_NEAR(physics.Raycast({103, 50, 2.5f}, -kUp, 99).value().point.y, 10 + 1.5f + 1, 0.001f);
  EXPECT_FALSE(physics.Raycast({99, 50, 2.5f}, -kUp, 99));
}

}  // namespace
}  // namespace kb
