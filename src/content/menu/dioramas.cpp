/*
 * Makes the pictures of the three modes out of small scenes. Each function gives ModelPicture a
 * name, the shared size and view direction, and a callback that fills a Still with scenery first
 * and then with cars set at their places. Sharing the size and the direction makes the cards look
 * like one set.
 */
#include "content/menu/dioramas.h"

#include "art/menu/diorama_models.h"
#include "art/shapes.h"
#include "art/textures.h"
#include "content/scenery/model.h"
#include "content/scenery/pictures.h"

namespace kb::menu {
namespace {

using shape::Place;

constexpr ivec2 kSize{768, 672};
constexpr Vec3 kToViewer{0.75f, 0.68f, -1};

void AddScenery(Still& still, MeshData mesh, Material material = Matt()) {
  Model model;
  model.Add("Scenery", std::move(mesh), std::move(material));
  model.PoseIn(still);
}

// PoseCar appends the car's pieces to the still, posed about the origin. Only those from `first`
// on are then moved, so scenery and cars added earlier stay put. `place` multiplies from the left,
// so that it acts on the car as a whole, after each piece's own pose.
void AddCar(Still& still, std::string_view id, const Mat4& place, Degrees steering = 0) {
  const size_t first = still.pieces.size();
  PoseCar(still, id, {.steering = steering});
  for (size_t i = first; i < still.pieces.size(); ++i)
    still.pieces[i].matrix = place * still.pieces[i].matrix;
}

}  // namespace

std::shared_ptr<Texture> FreeRoamPicture() {
  return ModelPicture("Modes/FreeRoam", kSize, kToViewer, [](Still& still) {
    BuildingModel street = MakeStreetDiorama();
    // Two calls, because the glazing needs the facade texture and the masonry the default
    // material.
    AddScenery(still, std::move(street.masonry));
    AddScenery(still, std::move(street.glazing), Textured(MakeFacadeSheet()));
    AddCar(still, "010", Place({1.6f, 1.9f, -3.4f}, {-14, 90, 0}, Vec3(1.15f)));
  });
}

std::shared_ptr<Texture> TrafficRacePicture() {
  return ModelPicture("Modes/TrafficRace", kSize, kToViewer, [](Still& still) {
    AddScenery(still, MakeHighwayDiorama());
    // Turned 172 degrees and steering by -12, this car seems to change lanes, while the others
    // point straight along the road at 180.
    AddCar(still, "160", Place({0.9f, 0, -3.4f}, {0, 172, 0}), -12);
    AddCar(still, "040", Place({-3.9f, 0, -1.6f}, {0, 180, 0}));
    AddCar(still, "080", Place({-1.3f, 0, 3.4f}, {0, 180, 0}));
    AddCar(still, "010", Place({3.9f, 0, 2.2f}, {0, 180, 0}));
  });
}

std::shared_ptr<Texture> ParkingPicture() {
  return ModelPicture("Modes/Parking", kSize, kToViewer, [](Still& still) {
    AddScenery(still, MakeCarParkDiorama());
    AddCar(still, "090", Place({-4.5f, 0, 2.2f}, {0, 180, 0}));
    AddCar(still, "140", Place({-1.5f, 0, 2.2f}, {0, 180, 0}));
    AddCar(still, "050", Place({4.5f, 0, 2.2f}, {0, 180, 0}));
    AddCar(still, "100", Place({0.2f, 0, -3}, {0, 222, 0}), 28);
  });
}

}  // namespace kb::menu
