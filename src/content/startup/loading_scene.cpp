/*
 * Composes the screen shown while a scene loads: an evening painted from flat interface shapes, a
 * picture of the chosen car, the logo and a caption. The object with the scene loader is created
 * first and is given the function that reads the chosen car's values. The picture combines two
 * sources, the body from the catalogue and the paint from the player's record, matched by
 * position.
 */
#include "content/startup/loading_scene.h"

#include "content/scenery/pictures.h"
#include "content/scenery/title_backdrop.h"
#include "content/startup/car_catalogue.h"
#include "core/loading/scene_loader_manager.h"
#include "core/record/data_manager.h"
#include "core/the_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/kit.h"

namespace kb {
namespace {

constexpr float kRoadHeight = 250;

/// A row of towers wider than any screen.
kit::Element Skyline(uint64_t seed, float tallest, Color top, Color bottom) {
  constexpr int kTowers = 30;
  // The caller's fixed seed makes the towers come out alike each time the scene is built.
  Random random(seed);
  kit::Elements towers;
  for (int i = 0; i < kTowers; ++i) {
    towers.push_back(
        kit::Box(top).Gradient(top, bottom).Size(random.Range(44, 96), random.Range(0.25f, 1) * tallest));
  }
  // The gap of -1 makes neighbours overlap by a unit, so no sliver of sky shows between them.
  return kit::Row(std::move(towers))
      .Gap(-1)
      .Align(anchor::kBottom)
      .Floating()
      .At(anchor::kBottom, {0, kRoadHeight});
}

kit::Element Evening() {
  constexpr Color kSun = Color::Hex(0xFFE29A);
  constexpr Vec2 kSunPlace{330, kRoadHeight + 190};
  // `kSunPlace` is the centre of the sun, but a disc is placed by its bottom edge, hence the drop
  // by half its size. With the centre at 440, the 170 disc starts at 355 and the 520 glow at 180.
  const auto disc = [&](float size) {
    return kit::Box(kSun, theme::kRound).Size(size, size).At(anchor::kBottom, kSunPlace - Vec2{0, size / 2});
  };
  return kit::Backdrop(Color::Hex(0x16275E), Color::Hex(0xFF9A52))
      .Children({
          disc(520).Alpha(0.4f).Set(&Image::softness, 240),
          disc(170),
          Skyline(3, 230, Color::Hex(0x67507F), Color::Hex(0xC47672)),
          Skyline(8, 140, Color::Hex(0x2E2C55), Color::Hex(0x513F69)),
          kit::Backdrop(Color::Hex(0x38365A), theme::kInk).Height(kRoadHeight).At(anchor::kBottom),
      });
}

kit::Element ChosenCar() {
  const Data_Manager* manager = Wired(Data_Manager::Instance);
  // With no player record there is no car to show, and an empty stack lets the rest of the screen
  // be built.
  if (!manager) return kit::Stack();
  // Indexes both the catalogue and the record's cars, so it has to be a valid position in each.
  const int chosen = manager->data.id_car;
  return kit::Stack({
                        kit::Box(kBlack.WithAlpha(0.6f), theme::kRound)
                            .Size(680, 130)
                            .Set(&Image::softness, 60)
                            .At(anchor::kBottom, {0, 10}),
                        kit::Picture(CarPicture(ReadCarCatalogue()[chosen].id,
                                                {.paint = manager->data.data_car[chosen].color}))
                            .Size(640, 360),
                    })
      .At(anchor::kBottom, {0, 70});
}

}  // namespace

void BuildLoadingScene() {
  NewObject("SceneLoaderManager").Add<SceneLoaderManager>().readChosenCar = TheManager::GetCurrentCarValues;
  kit::Screen(
      "Loading",
      {
          Evening(),
          ChosenCar(),
          TitleLogo(),
          kit::Row({kit::Icon(icons::kSpeed, 36).Tint(theme::kAmber), kit::Text("Loading…", theme::kHeading)})
              .At(anchor::kBottomRight, {-8, 8}),
      })
      .Build();
}

}  // namespace kb
