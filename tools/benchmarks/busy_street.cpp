// The engine under load: a street of a few thousand objects with moving cars, loose crates, sun shadows and
// an interface, driven down at speed.

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "art/building.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/textures.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "content/scenery/simple_car.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/ui/kit.h"
#include "platform/window.h"

namespace kb {
namespace {

constexpr float kLength = 3000;  // Metres.
constexpr float kPlot = 12;      // Metres of street for each house.
constexpr glm::ivec2 kScreen{1280, 720};

/// Goes down the street, and starts again at its end.
class Cruise : public Component {
 public:
  explicit Cruise(float speed) : speed(speed) {}

  // Moves by a fixed step per frame, not by measured time, so a slow machine drives the same route
  // as a fast one. A step to 3000.4 wraps to 0.4.
  void OnFrame() override {
    Vec3 place = Owner().Position();
    place.z = std::fmod(place.z + speed / kFramesPerSecond, kLength);
    Owner().SetPosition(place);
    if (readout) SetText(readout, fmt::format("{:.0f} m", place.z));
  }

  // Filled in by the interface for the player's car only; traffic leaves it empty.
  Ref<Label> readout;

 private:
  float speed;
};

// Objects placed from one prop share its mesh and material, so thousands of them need only a
// handful of each.
struct Prop {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  float drawDistance = 0;

  Object& PlaceAt(Vec3 position, Degrees yaw = 0) const {
    Object& object = NewObject("Prop").SetPosition(position).SetEuler({0, yaw, 0});
    object.Add<MeshRenderer>(mesh, material).drawDistance = drawDistance;
    return object;
  }
};

// 3000 / 12 gives 250 plots. Each has five props on both sides and one crate, which makes 2750
// objects before the road and the ground.
void BuildScenery() {
  Random random;
  const auto matt = std::make_shared<Material>();
  const auto prop = [&](MeshData mesh, float distance) {
    return Prop{std::make_shared<Mesh>(std::move(mesh)), matt, distance};
  };
  BuildingModel model = MakeBuilding({.bays = 4, .wall = Color::Hex(0xE8C9A0), .detailed = false}, random);
  const Prop house = prop(model.masonry, 250), tree = prop(MakeTree(random), 140),
             lamp = prop(MakeStreetLamp(), 120), bench = prop(MakeBench(), 70),
             crate = prop(shape::Box(Vec3{1}), 100);
  // Drawn to the same distance as the house, so that walls and windows disappear together.
  const Prop windows{std::make_shared<Mesh>(model.glazing),
                     std::make_shared<Material>(Textured(MakeFacadeSheet())), 250};

  for (float z = 0; z < kLength; z += kPlot) {
    // The sign mirrors both the offset and the yaw, so one set of numbers serves both sides of the
    // street.
    for (const float side : {-1.0f, 1.0f}) {
      house.PlaceAt({13 * side, 0, z}, 90 * side).Add<BoxCollider>();
      windows.PlaceAt({13 * side, 0, z}, 90 * side);
      tree.PlaceAt({10 * side, 0, z + 3});
      lamp.PlaceAt({8 * side, 0, z + 6}, 90 * side);
      bench.PlaceAt({11 * side, 0, z + 9}, 90 * side);
    }
    // Starts in the air and falls to the ground, which gives the physics moving bodies to work on.
    Object& loose = crate.PlaceAt({6, 2, z});
    loose.Add<BoxCollider>();
    loose.Add<RigidBody>();
  }

  // The road runs 300 m past the point where cars wrap round. That is more than the 250 m at which
  // the fog ends, so its far edge stays out of sight.
  Model road;
  road.Add("Road", shape::Floor({-14, -20}, {14, kLength + 300}, 0, kAsphaltTileSize),
           Textured(MakeAsphalt()), Shadow::kNone);
  road.ShowOn(NewObject("Road"));
  // Centred half a metre down and one metre thick, so its top is at height 0.
  NewObject("Ground").SetPosition({0, -0.5f, kLength / 2}).Add<BoxCollider>().size = {40, 1, kLength + 40};
}

void BuildBusyStreet() {
  BuildScenery();
  NewObject("Sky").Add<Sky>().fogEnd = 250;
  // Sixty cars stand 50 m apart, from 20 to 2970. As they share one speed and the street wraps at
  // 3000, the gaps stay at 50 m, and the player gains 18 m on them each second.
  for (float z = 20; z < kLength; z += 50) {
    Object& car = NewObject("Traffic").SetPosition({-3, 0, z});
    ShowSimpleCar(car, "040", theme::kCyan);
    car.Add<Cruise>(12.0f);
  }
  Object& player = BuildDisplayCar("100", {});
  auto& cruise = player.Add<Cruise>(30.0f);
  // A child of the player's car, so it follows without code of its own.
  player.AddChild("Camera").SetLocalPosition({0, 2.2f, -6}).SetLocalEuler({8, 0, 0}).Add<Camera>();

  kit::Screen("Readouts", {kit::Chip({kit::Text("", theme::kFigures).Bind(cruise.readout)}).At({1, 1}),
                           kit::IconButton(icons::kPause).At({0, 1}),
                           kit::Row({kit::Button("Left"), kit::Button("Right")}).At({0, 0}),
                           kit::Row({kit::Button("Brake"), kit::PrimaryButton("Gas")}).At({1, 0})})
      .Build();
}

// The scene has to be added before it can be loaded by name. Three seconds of frames then pass
// before the caller starts timing, which keeps the load and the first fall of the crates out of
// the figures.
void OpenBusyStreet(Game& game) {
  World& world = game.GetWorld();
  world.AddScene({.name = "BusyStreet", .build = BuildBusyStreet});
  game.Launch();
  world.LoadScene("BusyStreet");
  for (int i = 0; i < 3 * kFramesPerSecond; ++i) world.Frame();
}

// Has no window and never draws, so it times the game's own work alone. The library may call it
// several times with growing iteration counts, and each call builds the street anew.
void BusyStreetGameOnly(benchmark::State& state) {
  Game game({.screenSize = kScreen, .audio = false});
  OpenBusyStreet(game);
  for ([[maybe_unused]] auto frame : state) game.GetWorld().Frame();
  state.counters["objects"] = game.GetWorld().ObjectCount();
  state.counters["load_ms"] = game.GetWorld().LastLoadMilliseconds();
}
BENCHMARK(BusyStreetGameOnly)->Unit(benchmark::kMillisecond);

void BusyStreetDrawn(benchmark::State& state) {
  // Declared before the game so that it is there first and is destroyed last.
  const Window window(Window::Kind::kOffscreen, kScreen);
  Game game({.screenSize = kScreen, .audio = false});
  OpenBusyStreet(game);
  // One picture is drawn before timing starts, to keep the costs of a first draw out of the
  // result.
  game.Draw();
  for ([[maybe_unused]] auto frame : state) {
    game.GetWorld().Frame();
    game.Draw();
    game.GetRenderer().Finish();
  }
  state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = game.GetRenderer().stats.drawCalls;
  state.counters["triangles"] = game.GetRenderer().stats.triangles;
}
// The fixed count makes every run cover the same stretch of street. With real time selected, the
// fps rate is also worked out from elapsed time and not from processor time.
BENCHMARK(BusyStreetDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// The window and the game are created inside the loop, so their construction is timed, and so is
// their destruction at the end of the body.
void LaunchToFirstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto launch : state) {
    const Window window(Window::Kind::kOffscreen, kScreen);
    Game game({.screenSize = kScreen, .audio = false});
    game.Launch();
    game.GetWorld().Frame();
    game.Draw();
    game.GetRenderer().Finish();
  }
}
BENCHMARK(LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace kb
