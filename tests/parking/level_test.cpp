/*
 * Turns short course descriptions into levels and checks the geometry that comes out: where the
 * route ends, where pieces stand beside it and which step an error names. The last test applies
 * the same distance check to the levels on disk.
 */
#include "parking/level/level.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "parking/level/surroundings.h"

namespace kb::Parking {
namespace {

// Wraps the steps in the smallest level around them. The doubled braces are fmt's escapes for
// single ones.
Level LevelOf(std::string_view course) {
  return ReadLevel(AssetValue::Parse(
      fmt::format(R"({{"title": "", "hint": "", "setting": "town", "course": [{}]}})", course), "test.json"));
}

std::vector<Piece> PiecesOf(const Level& level, std::string_view kind) {
  std::vector<Piece> found;
  std::ranges::copy_if(level.pieces, std::back_inserter(found),
                       [kind](const Piece& piece) { return piece.kind->name == kind; });
  return found;
}

// Clamping a route point to the plot gives the plot's nearest point, so a route point inside it
// yields 0. Without route points the result stays infinite.
float DistanceToRoute(const Level& level, const Rect& plot) {
  float nearest = INFINITY;
  for (const Leg& leg : level.route) {
    for (const RoutePoint& point : leg.points) {
      const Vec2 at = OnGround(point.position);
      nearest = std::min(nearest, glm::distance(at, glm::clamp(at, plot.min, plot.max)));
    }
  }
  return nearest;
}

TEST(ParkingLevel, ReversingOnTheSameLockRetracesTheTurn) {
  const Level level = LevelOf(
      R"({"right": 90, "radius": 6}, {"put": "cone", "at": [2, 1]}, {"gear": "R", "right": 90, "radius": 6})");
  const RoutePoint& turned = level.route[0].points.back();
  EXPECT_NEAR(turned.yaw, 90, 0.01f);
  // A quarter turn of radius 6 carries the rear axle 6 to the right and 6 forward from where it
  // started, behind the origin by kRearAxleOffset.
  EXPECT_LT(glm::distance(turned.RearAxle(), Vec3(6, 0, 6 - kRearAxleOffset)), 0.02f);
  // The car now faces +x, so the cone's 2 to the right become -2 in z and its 1 ahead becomes +1
  // in x.
  EXPECT_LT(glm::distance(PiecesOf(level, "cone").at(0).position, turned.position + Vec3(1, 0, -2)), 0.01f);
  // Backing up on the same lock undoes the turn, so the slot lies at the start.
  EXPECT_LT(glm::length(level.Slot().position), 0.02f);
}

TEST(ParkingLevel, EdgesCloseTheLanesButLeaveJunctionsOpen) {
  const Level level = LevelOf(
      R"({"edges": "cone", "width": 5, "go": 20}, {"gear": "R", "right": 90, "radius": 5}, {"go": 8})");
  const std::vector<Piece> cones = PiecesOf(level, "cone");
  for (const Piece& cone : cones) {
    // Also keeps edges of one leg from standing in the lane of another where they meet.
    EXPECT_GT(DistanceToRoute(level, cone.Footprint()), 2);
    const auto neighbours = std::ranges::count_if(
        cones, [&cone](const Piece& other) { return glm::distance(cone.position, other.position) < 1.9f; });
    // The count includes the cone itself at distance 0, so 3 means at least two others within 1.9.
    EXPECT_GE(neighbours, 3) << "a car could slip through at " << cone.position.x << ", " << cone.position.z;
  }
}

TEST(ParkingLevel, ABadStepIsNamed) {
  for (const auto& [course, field] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"({"go": 5}, {"put": "piano"})", "course[1].put"},
           {R"({"left": 90, "radius": 2})", "course[0].radius"},
           {R"({"go": 4, "rise": 3})", "course[0].rise"},
           {R"({"go": 9, "rise": -1})", "below the ground"},
           {R"({"go": 5}, {"og": 5})", "course[1]"},
           {R"({"go": 5}, {"gear": "R"})", "does not move"}}) {
    try {
      LevelOf(course);
      ADD_FAILURE() << course;
    } catch (const AssetError& error) {
      EXPECT_NE(std::string_view(error.what()).find(field), std::string_view::npos) << error.what();
    }
  }
}

TEST(ParkingLevel, NoShippedLevelHasSurroundingsInItsLane) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(AssetPath("parking/levels"))) {
    if (file.is_directory()) continue;
    // The path below the folder, without its extension, is the name LoadLevel takes, subfolders
    // included.
    const std::string name = file.path().lexically_relative(AssetPath("parking/levels")).replace_extension();
    const Level level = LoadLevel(name);
    for (const Piece& piece : Surround(level).pieces) {
      // Scenery is exempt from the distance check.
      if (piece.kind->role == Role::kScenery) continue;
      EXPECT_GT(DistanceToRoute(level, piece.Footprint()), 2) << name << " " << piece.kind->name;
    }
  }
}

}  // namespace
}  // namespace kb::Parking
