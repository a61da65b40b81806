// Photographs cars in daylight, from the front and rear three-quarters, into one PNG file.
//
//   car_sheet FILE [--simple] [--close] [ID...]
//
// Without ids it shows the whole catalogue. --simple shows them as traffic; --close gives each car a row of
// larger pictures, which adds its side and the view of the camera that follows it.

#include <fmt/format.h>

#include "art/shapes.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "content/scenery/simple_car.h"
#include "content/startup/car_catalogue.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"
#include "platform/window.h"

namespace kb {
namespace {

struct Options {
  bool simple = false;
  bool close = false;
  std::vector<std::string> ids;
};

/// The car turns, so that the light is the same in every picture.
struct Shot {
  Degrees heading;
  Degrees lookDown;
};
constexpr Shot kShots[] = {{218, 11}, {-35, 12}, {270, 2}, {0, 16}};

void BuildStudio() {
  auto& sky = NewObject("Sky").Add<Sky>();
  sky.hour = 14.5f;
  sky.noonHeading = 190;
  sky.shadowDistance = 30;
  Model floor;
  floor.Add("Floor", shape::Floor(Vec2(-300), Vec2(300), 0), Matt(Color::Hex(0x8E939C)), Shadow::kNone);
  floor.ShowOn(NewObject("Studio"));
}

Object& BuildSubject(const std::string& id, bool simple) {
  if (!simple) return BuildDisplayCar(id);
  Object& car = NewObject("SimpleCar");
  ShowSimpleCar(car, id, Color::Hex(0xF2B632));
  return car;
}

void Paste(Bitmap& sheet, const Bitmap& picture, ivec2 corner) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) sheet.At(corner.x + x, corner.y + y) = picture.At(x, y);
  }
}

Bitmap MakeSheet(const Options& options) {
  const ivec2 cell = options.close ? ivec2(800, 450) : ivec2(640, 360);
  constexpr int kColumns = 4;
  const int shots = options.close ? 4 : 2;
  const Window window(Window::Kind::kOffscreen, cell);
  World world;
  Renderer renderer;
  BuildStudio();
  Object& eye = NewObject("Camera");
  eye.Add<Camera>().fieldOfView = 20;

  Bitmap sheet(kColumns * cell.x, (options.ids.size() * shots + kColumns - 1) / kColumns * cell.y, kBlack);
  int place = 0;
  for (const std::string& id : options.ids) {
    Object& car = BuildSubject(id, options.simple);
    const Bounds bounds = SimpleCarBounds(id);
    const Vec3 focus = kUp * (0.42f * bounds.max.y);
    for (const Shot& shot : std::span(kShots).first(shots)) {
      car.SetEuler({0, shot.heading, 0});
      eye.SetPosition(focus -
                      FromEuler({shot.lookDown, 0, 0}) * kForward * (1.8f * glm::length(bounds.Size())))
          .LookAt(focus);
      renderer.Draw(world, {}, cell);
      Paste(sheet, renderer.Capture(), cell * ivec2(place % kColumns, place / kColumns));
      ++place;
    }
    car.SetActive(false);
  }
  return sheet;
}

}  // namespace
}  // namespace kb

int main(int argc, char** argv) try {
  if (argc < 2) throw std::runtime_error("usage: car_sheet FILE [--simple] [--close] [ID...]");
  kb::Options options;
  for (const std::string_view word : std::span(argv + 2, argv + argc)) {
    if (word == "--simple") {
      options.simple = true;
    } else if (word == "--close") {
      options.close = true;
    } else {
      options.ids.emplace_back(word);
    }
  }
  if (options.ids.empty()) {
    for (const kb::CatalogueCar& car : kb::ReadCarCatalogue()) options.ids.push_back(car.id);
  }
  if (!SavePng(kb::MakeSheet(options), argv[1]))
    throw std::runtime_error(fmt::format("cannot write {}", argv[1]));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
