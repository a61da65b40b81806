/*
 * Builds the car art from the asset files and checks its geometry against the limits the game
 * relies on: triangle budgets, where parts sit, and what hides what. The car ids come from the
 * catalogue, so a car added there is tested without a change here. A shape is loaded first, and
 * the detailed or simple model is made from it. Tyres, rims and vinyls are made straight from
 * their ids, and the last test damages a good file to check the error.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/car/car_model.h"
#include "art/car/vinyls.h"
#include "art/car/wheels.h"
#include "engine/assets/assets.h"

namespace kb {
namespace {

std::vector<std::string> DrivableIds() {
  std::vector<std::string> ids;
  for (const AssetValue& car : AssetValue::Load("cars/catalogue.json")["cars"].Items())
    ids.push_back(car["id"].Text());
  return ids;
}

// The assertions end this helper at the first bad vertex, but not the test that called it. A
// position or normal that is not a number fails too, as its comparisons are false.
void ExpectSound(const MeshData& mesh) {
  ASSERT_GT(mesh.TriangleCount(), 0);
  for (const Vertex& vertex : mesh.vertices) {
    ASSERT_LT(glm::length(vertex.position), 10);
    ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3);
  }
}

TEST(CarArt, EveryDrivableCarHasAllItsPartsWithinTheBudget) {
  for (const std::string& id : DrivableIds()) {
    SCOPED_TRACE(id);
    const CarShape shape = LoadCarShape(id);
    const CarModel car = MakeCarModel(shape);
    int triangles =
        4 * (MakeRim(shape.wheels.rim).TriangleCount() + MakeTyre(shape.wheels.tyre).TriangleCount());
    for (const MeshData* part :
         {&car.body, &car.hood, &car.roof, &car.spoiler, &car.roofScoop, &car.windscreen, &car.windows,
          &car.headLamps, &car.brakeLamps, &car.reverseLamps, &car.leftIndicators, &car.rightIndicators,
          &car.trim, &car.chrome, &car.interior, &car.caliper}) {
      ExpectSound(*part);
      triangles += part->TriangleCount();
    }
    EXPECT_LT(triangles, 9'000);

    // Left is the negative x side, so the greatest x of the left indicators must still be below 0.
    EXPECT_LT(car.leftIndicators.ComputeBounds().max.x, 0);
    EXPECT_LT(car.brakeLamps.ComputeBounds().DistanceTo(car.lamps.brake), 0.02f);
    EXPECT_LT(car.headLamps.ComputeBounds().DistanceTo(car.lamps.head), 0.02f);
    EXPECT_EQ(car.windows.ComputeBounds().DistanceTo(car.driverEye), 0) << "the driver sits in the cabin";
  }
}

/// Whether the segment from `from` to `to` passes through a triangle of the mesh.
bool Blocks(const MeshData& mesh, Vec3 from, Vec3 to) {
  // The Möller–Trumbore test: solves from + t * along = a + u * ab + v * ac for each triangle. For
  // a = (0, 0, 0), ab = (1, 0, 0), ac = (0, 1, 0) and a segment from (0.25, 0.25, -1) to (0.25,
  // 0.25, 1), the determinant is -2, u and v are 0.25 and t is 0.5, so it blocks. The
  // determinant's sign is not checked, so triangles count from both sides.
  const Vec3 along = to - from;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 ab = mesh.vertices[mesh.indices[i + 1]].position - a;
    const Vec3 ac = mesh.vertices[mesh.indices[i + 2]].position - a;
    const Vec3 across = glm::cross(along, ac);
    const float determinant = glm::dot(ab, across);
    // Near zero, the segment runs parallel to the triangle or the triangle has no area, and the
    // divisions below would be meaningless.
    if (std::abs(determinant) < 1e-12f) continue;
    const Vec3 offset = from - a;
    const float u = glm::dot(offset, across) / determinant;
    const Vec3 up = glm::cross(offset, ab);
    const float v = glm::dot(along, up) / determinant, t = glm::dot(ac, up) / determinant;
    if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1) return true;
  }
  return false;
}

TEST(CarArt, TheCameraBehindEveryDrivableCarSeesTheLowerBackOfItsRearTyres) {
  for (const std::string& id : DrivableIds()) {
    SCOPED_TRACE(id);
    const CarShape shape = LoadCarShape(id);
    const CarModel car = MakeCarModel(shape);
    const float radius = shape.wheels.radius;
    // About where the camera that follows the car stands, and a point on the tread a little below the axle.
    const Vec3 eye(0, 2.7f, -shape.length / 2 - 5);
    for (const Vec3& hub : {car.wheelCentres[2], car.wheelCentres[3]}) {
      // The offset is about 0.985 of the radius long, so the point lies just inside the tyre. That
      // is why the tyre's own mesh is not among the parts tested.
      const Vec3 tread = hub + Vec3(0, -0.4f * radius, -0.9f * radius);
      for (const MeshData* part : {&car.body, &car.trim, &car.chrome, &car.brakeLamps, &car.reverseLamps})
        EXPECT_FALSE(Blocks(*part, eye, tread)) << "at x " << hub.x;
    }
  }
}

TEST(CarArt, SimpleCarsStayUnderAThousandTrianglesAndStandOnTheGround) {
  std::vector<std::string> ids = DrivableIds();
  ids.insert(ids.end(), {"van", "taxi", "lorry", "bus"});
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    const SimpleCarModel car = MakeSimpleCarModel(LoadCarShape(id));
    for (const MeshData* part : {&car.paint, &car.details, &car.lamps}) ExpectSound(*part);
    EXPECT_LT(car.paint.TriangleCount() + car.details.TriangleCount() + car.lamps.TriangleCount(), 1000);
    EXPECT_NEAR(car.details.ComputeBounds().min.y, 0, 0.01f);
  }
}

TEST(CarArt, EveryTyreHasOneOuterRadiusAndRoomForEveryRim) {
  for (std::string_view tyre : kTyreIds) {
    EXPECT_NEAR(MakeTyre(tyre).ComputeBounds().max.y, kTyreRadius, 1e-3f);
    for (std::string_view rim : kRimIds) {
      const Bounds bounds = MakeRim(rim).ComputeBounds();
      // The rim is scaled to the tyre it is fitted to, and must leave more than 0.04 between its
      // edge and the tread.
      EXPECT_LT(bounds.max.y * RimScaleFor(tyre), kTyreRadius - 0.04f);
      EXPECT_LT(bounds.max.x, 0) << "it looks to the left";
    }
  }
}

TEST(CarArt, TheFirstVinylOfEachKindIsBlankAndTheRestAllDiffer) {
  std::set<long> inks;
  for (VinylKind kind : {VinylKind::kPlain, VinylKind::kColorful, VinylKind::kCamouflage}) {
    for (int number = 0; number < kVinylsOfEachKind; ++number) {
      long ink = 0;
      // Adding 1 to the green lets a visible pixel without green count, so the sum is 0 just when
      // the whole vinyl is transparent.
      for (const Pixel& pixel : MakeVinyl(kind, number).pixels) ink += pixel.a * (1 + pixel.g);
      EXPECT_EQ(ink == 0, number == 0);
      inks.insert(ink);
    }
  }
  // The three blank vinyls share the sum 0 and make one entry; each other vinyl must add its own.
  EXPECT_EQ(inks.size(), 1 + 3 * (kVinylsOfEachKind - 1));
}

TEST(CarArt, ABadFileNamesItsField) {
  const struct {
    std::string good, bad, field;
  } kCases[] = {{R"("length": )", R"("length": 9)", "length"},
                {R"("rim": "010")", R"("rim": "011")", "wheels.rim"},
                {R"("profile": [)", R"("profile": [[5, 1, 1], )", "profile"},
                {R"("roof": [)", R"("roof": [9, 0, 1], "was": [)", "cabin.roof"},
                {R"("points": [)", R"("points": [[0.6, 0.65], )", "marks[0].points"},
                {R"("plate": ")", R"("plate": "W)", "plate"}};
  for (const auto& [good, bad, field] : kCases) {
    std::string text = ReadAssetText("cars/010.json");
    // The text sought must be in the asset with this exact spacing, or replace throws
    // std::out_of_range and the test fails. The edits leave the JSON well formed, so it is the
    // reading of the shape that must object: a length of 4, say, becomes 94.
    text.replace(text.find(good), good.size(), bad);
    try {
      ReadCarShape(AssetValue::Parse(text, "broken.json"));
      ADD_FAILURE() << "accepted " << bad;
    } catch (const AssetError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.find("broken.json") != message.npos && message.find(field) != message.npos)
          << message;
    }
  }
}

}  // namespace
}  // namespace kb
