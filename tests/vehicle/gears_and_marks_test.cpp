/*
 * Checks the figures that gear tables derive from a car's top speed, and the mesh that skid marks
 * build from their sections. Both are compared with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "vehicle/controller/gear_tables.h"
#include "vehicle/wheel/skidmarks.h"

namespace kb {
namespace {

TEST(GearTables, FollowFromTheTopSpeed) {
  // One gear's share of the speed is 220 / 6 = 36.67, and 0.85 of that is 31.17. The last gear
  // reaches 220 * 1.1 = 242.
  EXPECT_NEAR(UpShiftSpeedOf(0, 6, 220, 0.85f), 31.17f, 0.01f);
  EXPECT_NEAR(TopSpeedOf(5, 6, 220), 242, 0.01f);
  const struct {
    int gear;
    float speed, multiplier;
  } cases[] = {{0, 0, 2},         {0, 8.067f, 2.5f},  {0, 50, 0},          {1, 0, 0.683f},
               {1, 0.5f, 0.683f}, {1, 27.5f, 0.917f}, {5, 137.5f, 0.583f}, {5, 500, -3}};
  for (const auto& [gear, speed, multiplier] : cases)
    EXPECT_NEAR(TorqueCurveOf(gear, 6, 220).Evaluate(speed), multiplier, 0.001f) << gear << " at " << speed;
}

TEST(Skidmarks, KeepStripsApartAndDropTheOldestSections) {
  World world;
  Object& object = NewObject("Marks");
  const MeshRenderer& renderer = object.Add<MeshRenderer>();
  auto& marks = object.Add<Vexa_Skidmarks30>();
  // A negative intensity adds no section.
  EXPECT_EQ(marks.AddSkidMark(Vec3(0), kUp, -0.1f, Vexa_Skidmarks30::kNoMark), Vexa_Skidmarks30::kNoMark);

  int left = Vexa_Skidmarks30::kNoMark, right = left;
  // The two strips are laid in turn, each continued by the index its last call returned. Together
  // they add twice maxMarks sections, so the older half is overwritten and nothing before z =
  // maxMarks / 2 remains.
  for (int z = 0; z < marks.maxMarks; ++z) {
    left = marks.AddSkidMark({-1, 0, z}, kUp, 1.5f, left);
    right = marks.AddSkidMark({1, 0, z}, kUp, 1.5f, right);
  }
  world.Frame();
  const MeshData& mesh = renderer.mesh->Data();
  // Each joined section adds two triangles; the tolerance allows for those with no predecessor to
  // join.
  EXPECT_NEAR(mesh.TriangleCount(), 2 * marks.maxMarks, 8);
  EXPECT_GE(renderer.mesh->LocalBounds().min.z, marks.maxMarks / 2);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // Half of a quad one unit long gives a cross product equal to the mark's width. A triangle
    // joining both strips would give more, and one facing down a negative value.
    ASSERT_NEAR(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, marks.markWidth, 0.001f) << i;
  }
}

}  // namespace
}  // namespace kb
