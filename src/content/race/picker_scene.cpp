#include "content/race/picker_scene.h"

#include "art/race/map_plan.h"
#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/race/race_map.h"
#include "content/scenery/pictures.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "race/picker/loading_screen.h"
#include "race/picker/start_menu_flow.h"

namespace kb::race {
namespace {

constexpr float kTileWidth = 300;
constexpr Vec2 kPictureSize{268, 200};
constexpr int kLoadingOrder = 70;

void BuildBackdrop(const RaceSetup& setup) {
  constexpr Vec3 kCarPosition{kLaneWidth / 2, 0, 66};
  BuildMapBackdrop(setup.maps.front());
  const RaceCar& car = setup.cars.front();
  BuildDisplayCar(car.model, {.paint = car.paint}).SetPosition(kCarPosition);
  Object& eye = NewObject("Camera")
                    .SetPosition(kCarPosition + Vec3(-3.1f, 1.3f, -6.4f))
                    .LookAt(kCarPosition + Vec3(-1.7f, 1.3f, 0));
  eye.Add<Camera>().fieldOfView = 42;
}

/// `face` goes under the picture, and the price under that.
kit::Element Tile(PickerButton& button, const std::string& handlerName, kit::Element picture,
                  kit::Element face) {
  auto lock = kit::Box(theme::kPanel, theme::kRound)
                  .Size(56, 56)
                  .At(anchor::kTopRight, {-8, -8})
                  .Children({kit::Icon(icons::kLock)})
                  .Bind(button.imageLock);
  auto price = kit::Chip({kit::Text("", theme::kButton), CoinIcon(28)}).Bind(button.imagePrice);
  return Clicking(
      kit::Tile(
          {kit::Stack({std::move(picture), lock}).Size(kPictureSize.x, kPictureSize.y), std::move(face),
           kit::Stack({kit::Icon(icons::kPlay, 40).Tint(theme::kAmber), price.Tint(theme::kInk)}).Height(48)})
          .Width(kTileWidth)
          .Gap(16),
      handlerName, Calling(Ref(&button), &PickerButton::ButtonClicked));
}

/// An empty list; its tiles are built into the view's `content`.
template <class View>
View& BuildPicker(std::string name, std::string title) {
  Object& object = NewObject(name);
  auto& view = object.Add<View>();
  kit::Screen(std::move(name),
              {
                  kit::Backdrop(theme::kRaised, theme::kInk).Set(&Widget::blocksTouches, true),
                  kit::Text(std::move(title), theme::kTitle).At(anchor::kTop, {0, -4}),
                  kit::ScrollRow().Floating().Height(440).Bind(view.content),
              })
      .Bind(view.canvasGroup)
      .Build(object);
  object.SetActive(false);
  return view;
}

SelectVehicleView& BuildVehiclePicker(const RaceSetup& setup) {
  auto& view = BuildPicker<SelectVehicleView>("SelectVehicle", "Choose a car");
  for (const RaceCar& car : setup.cars) {
    auto& button = view.Owner().Add<VehicleButton>();
    Tile(button, fmt::format("VehicleButton.ButtonClicked({})", view.vehicleButtons.size()),
         kit::Picture(CarPicture(car.model, {.paint = car.paint}))
             .Size(kPictureSize.x, kPictureSize.x * kCarPictureSize.y / kCarPictureSize.x)
             .At(anchor::kBottom),
         kit::Text("", theme::kHeading).Bind(button.textScoreMultiplier))
        .Build(view.content->Owner());
    view.vehicleButtons.push_back(button);
  }
  return view;
}

SelectMapView& BuildMapPicker(const RaceSetup& setup) {
  auto& view = BuildPicker<SelectMapView>("SelectMap", "Choose a road");
  for (const std::string& key : setup.maps) {
    auto& button = view.Owner().Add<MapButton>();
    Tile(button, fmt::format("MapButton.ButtonClicked({})", view.mapButtons.size()),
         kit::Picture(MapPicture(key, ivec2(kPictureSize * 2.0f))).Fill().Radius(theme::kGap),
         kit::Text(MapTitle(key), theme::kHeading))
        .Build(view.content->Owner());
    view.mapButtons.push_back(button);
  }
  return view;
}

void BuildLoadingScreen() {
  Object& object = NewObject("LoadingScreen");
  auto& loading = object.Add<LoadingScreen>();
  kit::Screen("Loading",
              {kit::Backdrop(theme::kInk, theme::kInk).Set(&Widget::blocksTouches, true),
               kit::Column({kit::Icon(icons::kFinish, 72).Tint(theme::kAmber),
                            kit::Text("Loading...", theme::kHeading)})},
              kLoadingOrder)
      .Bind(loading.canvasGroup)
      .Hidden()
      .Build(object);
}

}  // namespace

void BuildPickerScene(const RaceSetup& setup) {
  BuildBackdrop(setup);
  const Ref<StartMenuFlow> flow = NewObject("StartMenuFlow").Add<StartMenuFlow>();
  kit::Screen("Start", {kit::Panel({
                                       kit::Text("Traffic race", theme::kTitle),
                                       kit::Text("How far can you go at full speed?").Tint(theme::kMuted),
                                       Clicking(kit::PrimaryButton("Play", icons::kPlay).Width(kFill),
                                                "StartMenuFlow.PlayButtonClicked",
                                                Calling(flow, &StartMenuFlow::PlayButtonClicked)),
                                   })
                            .Padding(32)
                            .At(anchor::kBottomLeft, {24, 24})
                            .SlideIn({-80, 0})})
      .Build();
  flow->selectVehicleView = BuildVehiclePicker(setup);
  flow->selectMapView = BuildMapPicker(setup);
  kit::Screen("Navigation", {Clicking(kit::BackButton(), "StartMenuFlow.BackButtonClicked",
                                      Calling(flow, &StartMenuFlow::BackButtonClicked))})
      .Build();
  BuildLoadingScreen();
}

}  // namespace kb::race
