/*
 * Puts the parking menu together in one pass, from the rules down to the camera. The MainMenu and
 * Modifications components are made first because the screen's builders write their widgets into
 * those components' fields. The deck, the cars and the camera follow; the line-up and the camera
 * are handed menu.color_panel, so the screen that binds it has to be built before them. From then
 * on that panel's being active decides whether the line-up shows.
 */
#include "content/parking_menu/parking_menu_scene.h"

#include "art/menu/roof_deck.h"
#include "art/shapes.h"
#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/parking_menu/house_ads.h"
#include "content/parking_menu/screens.h"
#include "content/parking_menu/shop_cars.h"
#include "content/scenery/model.h"
#include "content/scenery/stage.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

using namespace Parking;

constexpr Viewpoint kLineUpView{{0, 1, 0}, {0, 0.9f, -10.2f}};
constexpr Viewpoint kShopView{{1.9f, 0.85f, 0}, {0, 1.15f, -9.7f}};

void BuildDeck() {
  Resources& resources = World::Current().resources;
  const auto deck = resources.LoadArt<Model>("Models/RoofDeck", [] {
    auto model = std::make_shared<Model>();
    ShowroomModel parts = MakeRoofDeck();
    model->Add("Deck", std::move(parts.solid), Matt(), Shadow::kNone);
    model->Add("Bulbs", std::move(parts.glowing), Unlit(), Shadow::kNone);
    return model;
  });
  deck->ShowOn(NewObject("RoofDeck"));
  // The same model hangs upside down as its own mirror image, and the floor is alpha blended so
  // that this image can be seen through it.
  deck->ShowOn(NewObject("Reflection").SetLocalScale(kUpsideDown));
  const auto surroundings = resources.LoadArt<Model>("Models/RoofDeckSurroundings", [] {
    auto model = std::make_shared<Model>();
    Material polish = Unlit();
    polish.blend = Blend::kAlpha;
    model->Add("Town", MakeRoofDeckSkyline(), Matt(), Shadow::kNone);
    model->Add("Floor", MakeRoofDeckFloor(), polish, Shadow::kNone);
    return model;
  });
  surroundings->ShowOn(NewObject("Surroundings"));

  auto& sky = NewObject("Sky").Add<Sky>();
  sky.hour = 17.2f;
  sky.noonHeading = 130;
  sky.fogEnd = 520;
  sky.shadowDistance = 0;
}

void Stand(Object& stand, int car) {
  // Both copies are built from the same wardrobe entry, so new paint or rims reach the reflection
  // too.
  for (const bool reflection : {false, true}) PutOnStage(BuildShopCar(car, -18), stand, reflection);
}

/// Shows its children, the cars side by side, unless the showroom has one of them on the turntable.
class LineUp : public Component {
 public:
  Ref<Object> showroom;

  void OnAfterFrame() override {
    // The children are switched, not the owner that carries this component.
    for (Object* car : Owner().Children()) car->SetActive(!showroom->Active());
  }
};

void BuildCars(MainMenu& menu) {
  constexpr std::pair<Vec3, Degrees> kPlaces[] = {
      {{0, 0, -0.8f}, 208}, {{-4.1f, 0, 2}, 148}, {{4.3f, 0, 2.2f}, 222}};
  Object& turntable = BuildTurntable();
  Object& lineUp = NewObject("LineUp");
  lineUp.Add<LineUp>().showroom = menu.color_panel;
  for (int car = 0; car < kShopCarCount; ++car) {
    Stand(lineUp.AddChild("Car")
              .SetLocalPosition(kPlaces[car].first)
              .SetLocalEuler({0, kPlaces[car].second, 0}),
          car);
    // Each car stands in the scene twice: in the line-up, and hidden on the turntable, where the
    // menu finds it by the same index.
    menu.car_models[car] = turntable.AddChild("Car");
    Stand(*menu.car_models[car], car);
    Hide(menu.car_models[car]);
  }
}

void AddSounds(MainMenu& menu, Modifications& shop) {
  menu.cans = AddFlatSound(menu.Owner(), "MenuMusic", 0);
  menu.cans->loop = menu.cans->playOnEnable = true;
  menu.btn_click = AddFlatSound(menu.Owner(), "Click");
  menu.my_canvas = AddFlatSound(menu.Owner(), "Purchase", 0.5f);
  // The field my_canvas holds the purchase sound, and a sale plays it through PlayWithMusic.
  shop.sold.Connect(menu, [&menu] { menu.PlayWithMusic(menu.my_canvas); });
}

}  // namespace

void BuildParkingMenuScene() {
  // Set outright, so that the menu does not depend on the time scale in force before it.
  Time().scale = 1;
  ADS& ads = BuildHouseAds();
  auto& shop = NewObject("Modifications").Add<Modifications>();
  // The wardrobe must be in place before the screen is built, because the wheel page and the
  // shop's tiles draw their pictures from it.
  shop.wardrobe = LoadWardrobe();
  auto& menu = NewObject("MainMenu").Add<MainMenu>();
  AddSounds(menu, shop);

  kit::Screen("ParkingMenu", {HomePage(menu), WheelPage(menu, *shop.wardrobe), ShowroomPage(menu, shop)})
      .Children(HomePanels(menu, ads))
      .Children(ModePages(menu, ads))
      .Children({CoinChip(shop.coin_text).At(anchor::kTopRight, {0, -6}), NotEnoughCoins(menu, shop),
                 LoadingPage(menu)})
      .Build();

  BuildDeck();
  BuildCars(menu);
  BuildStageCamera(kLineUpView, kShopView, menu.color_panel);
}

}  // namespace kb
