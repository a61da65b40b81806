/*
 * Runs small scene scripts in a world, frame by frame, and checks what they did to their objects:
 * timers, two mouse-driven cameras and a mesh built from a picture.
 */
#include "core/scripts/mesh_from_height_map.h"
#include "core/scripts/mouse_cameras.h"
#include "core/scripts/small_scripts.h"
#include "core_world.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"

namespace kb {
namespace {

using Scripts = CoreWorld;

TEST_F(Scripts, TimersCountGameTime) {
  Object& notice = NewObject("Notice");
  notice.Add<Obj_active>();
  Ref<Object> spark;
  world.Build([&] {
    spark = NewObject("Spark");
    spark->Add<TimedDestroyer>().time = 1;
  });
  // Five seconds at scale 0 must use up none of either timer. After that the notice lasts beyond
  // 2.9 seconds of game time but not 3.1.
  world.time.scale = 0;
  RunFor(world, 5);
  EXPECT_TRUE(spark && notice.Active());
  world.time.scale = 1;
  RunFor(world, 2.9f);
  EXPECT_TRUE(!spark && notice.Active());
  RunFor(world, 0.2f);
  EXPECT_FALSE(notice.Active());
}

TEST_F(Scripts, TheMouseCamerasKeepToTheirPitchLimits) {
  Input& input = world.Add<Input>();
  Object& flying = NewObject("Flying").Add<Camera_Flyby>().Owner();
  auto& orbit = NewObject("Orbiting").Add<CFMMouseOrbit>();
  orbit.target = NewObject("Target").SetPosition({5, 0, 0});
  // One huge mouse movement drives both cameras to their pitch limits. The flying one then heads
  // almost straight down, 600 units in 6 seconds, while the orbiting one stops at 80 degrees.
  input.MouseMove({0, -1e4});
  input.KeyDown("W");
  RunFor(world, 6);
  EXPECT_NEAR(flying.Position().y, -600, 1);
  EXPECT_NEAR(orbit.Owner().Euler().x, 80, 0.1);
  EXPECT_NEAR(glm::distance(orbit.Owner().Position(), orbit.target->Position()), 10, 0.1);
}

TEST_F(Scripts, AHeightMapBecomesTerrainThatFacesUp) {
  Bitmap heights(2, 2, kBlack);
  heights.Set(1, 0, kWhite);
  Object& ground = NewObject("Ground");
  const auto& renderer = ground.Add<MeshRenderer>();
  ground.Add<MeshFromHeightMap>().HeightMap = std::make_shared<Texture>(heights);
  world.Frame();
  const MeshData& mesh = renderer.mesh->Data();
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{2, 0, 3, 0, 1, 3}));
  EXPECT_EQ(mesh.vertices.at(1).position, Vec3(-1, 30, 0));
  // Vertex 2 belongs only to the triangle 2, 0, 3, whose corners are all black and so level. The
  // raised white corner, vertex 1, does not tilt its normal.
  EXPECT_EQ(mesh.vertices.at(2).normal, kUp);
}

}  // namespace
}  // namespace kb
