/*
 * Builds the scene in which a race is set up: a road with a parked car behind a start page, two
 * pickers that begin hidden, a back button and a loading screen. BuildPickerScene makes the
 * StartMenuFlow before the pages, because their buttons call it, and then hands it the pickers.
 * Each picker keeps its buttons in the order of the race setup, with one card for each. StepBack
 * reads the pickers' opacity every frame and dims the start page and blurs the camera to match.
 * The setup must hold at least one car and one map, since the first of each dresses the backdrop.
 */
#include "content/race/picker_scene.h"

#include "art/race/map_plan.h"
#include "content/common/fanfare.h"
#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/menu/pages.h"
#include "content/race/race_map.h"
#include "content/scenery/pictures.h"
#include "content/scenery/stage.h"
#include "content/startup/car_catalogue.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "race/effects/backdrops.h"
#include "race/game_play_flow.h"
#include "race/picker/loading_screen.h"
#include "race/picker/start_menu_flow.h"

namespace kb::race {
namespace {

constexpr float kCardHeight = 456;
// Both windows are 304 high, so that the titles under the pictures start at the same height in
// either picker.
constexpr Vec2 kCarWindow{320, 304}, kMapWindow{240, 304};  // Four maps fit the narrowest screen.
constexpr int kLoadingOrder = 70;

/// As a picker fades in, the start page gives way to it and the road behind goes out of focus.
class StepBack : public Component {
 public:
  Ref<Camera> camera;
  // Filled in by BuildPickerScene once both pickers exist; while it is empty the start page stays
  // fully visible and the road sharp.
  std::vector<Ref<PickerView>> pickers;

  void OnAfterFrame() override {
    // A picker that is not live counts as nothing, whatever opacity it was left with. The sum is
    // clamped because both may show at once while one replaces the other: 0.7 and 0.7 make 1.4,
    // which counts as 1.
    float covered = 0;
    for (const Ref<PickerView>& picker : pickers) covered += picker->Live() ? picker->canvasGroup->alpha : 0;
    // Page and blur follow the same figure, so they cannot drift apart. With a picker at 0.25 the
    // page stands at 0.75 and the blur at 3 of its 12.
    Owner().Get<Widget>()->alpha = 1 - Clamp01(covered);
    camera->blur = kBlur * Clamp01(covered);
  }

 private:
  static constexpr float kBlur = 12;
};

Camera& BuildBackdrop(const RaceSetup& setup) {
  // In metres, as BuildMapBackdrop lays its road at that scale from the origin along +z: the car
  // stands 66 m down the road, half a lane from the middle.
  constexpr Vec3 kCarPosition{kLaneWidth / 2, 0, 66};
  BuildMapBackdrop(setup.maps.front());
  const RaceCar& car = setup.cars.front();
  BuildDisplayCar(car.model, {.paint = car.paint}).SetPosition(kCarPosition);
  // Eye and target are both 1.3 m up, so the view is level. The target lies 1.7 m to the side of
  // the car, which keeps the car out of the middle of the picture.
  Object& eye = NewObject("Camera")
                    .SetPosition(kCarPosition + Vec3(-3.1f, 1.3f, -6.4f))
                    .LookAt(kCarPosition + Vec3(-1.7f, 1.3f, 0));
  auto& camera = eye.Add<Camera>();
  KeepFraming(camera, 42);
  return camera;
}

/// A tall card: the picture, a title, and the price or the word that it is open.
kit::Element Card(PickerButton& button, const std::string& handlerName, kit::Node<Image> picture,
                  std::string title) {
  // Lock, invitation and price are all built into each card. The lock and the price are bound to
  // the button, which can then reach them after the card is built.
  auto lock = kit::Box(theme::kPanel, theme::kRound)
                  .Size(56, 56)
                  .At(anchor::kTopRight, {-8, -8})
                  .Children({kit::Icon(icons::kLock)})
                  .Bind(button.imageLock);
  auto open = kit::Chip({kit::Icon(icons::kPlay).Tint(theme::kInk),
                         kit::Text("Choose", theme::kButton).Tint(theme::kInk)})
                  .Tint(theme::kCyan)
                  .Fill();
  // The price hides the invitation, to its very edge.
  auto price = kit::Chip({kit::Text("", theme::kFigures), CoinIcon()})
                   .Tint(theme::kInk)
                   .Border(2, theme::kInk)
                   .Floating()
                   .Size(196, 56)
                   .Bind(button.imagePrice);
  // The stack is 192 by 52 and the price 196 by 56. Those 4 extra units each way are its border of
  // 2 on every side, so no rim of the cyan invitation shows around it.
  auto card = kit::Tile({picture.Radius(10).Children({lock}),
                         kit::Text(std::move(title), {.size = 32, .weight = FontWeight::kBlack}).Grow(),
                         kit::Stack({open, price}).Size(192, 52), kit::Space(theme::kGap)})
                  .Height(kCardHeight)
                  .Padding(theme::kGap)
                  .Set(&Image::shadow, 2 * theme::kGap);
  // The handler is bound to this very button, so the component must exist before its card. The
  // name carries the button's index, which tells otherwise equal cards apart.
  return Clicking(card, handlerName, Calling(Ref(&button), &PickerButton::ButtonClicked));
}

/// A car in a burst of light, on a ground of its own colour, under what it does to the score.
kit::Node<Image> CarPoster(const RaceCar& car, Ref<Label>& multiplier) {
  constexpr Vec2 kCarSize = Vec2(kCarPictureSize) * 0.66f;
  // The ground darkens from 65% of the car's own paint to 25%, the rest being ink. Clipping cuts
  // off whatever the rays and the picture spread beyond the window, and the multiplier's label is
  // bound for the button to fill.
  return kit::Box(car.paint)
      .Gradient(Lerp(car.paint, theme::kInk, 0.35f), Lerp(car.paint, theme::kInk, 0.75f))
      .Size(kCarWindow.x, kCarWindow.y)
      .Set(&Widget::clips, true)
      .Children({Rays(kWhite.WithAlpha(0.4f), 220).Offset(0, -24),
                 kit::Picture(CarPicture(car.model, {.paint = car.paint}))
                     .Size(kCarSize.x, kCarSize.y)
                     .At(anchor::kBottom, {0, 24}),
                 kit::Chip({kit::Icon(icons::kBolt).Tint(theme::kAmber),
                            kit::Text("", theme::kButton).Bind(multiplier)})
                     .At(anchor::kTopLeft, {8, -12})});
}

/// An empty list; its tiles are built into the view's `content`.
template <class View>
View& BuildPicker(std::string name, std::string title) {
  // The name is copied here before it is moved into the screen below; the other way round the
  // object would get a moved-from name.
  Object& object = NewObject(name);
  auto& view = object.Add<View>();
  // The backdrop blocks touches, so the start page cannot be pressed through an open picker. The
  // row is 64 higher than its cards, which leaves room for their shadows. Building binds `content`
  // and `canvasGroup`, which the callers and StepBack rely on.
  kit::Screen(std::move(name),
              {
                  kit::Backdrop(theme::kInk.WithAlpha(0.3f), theme::kScrim).Set(&Widget::blocksTouches, true),
                  Sign(kit::Text(std::move(title), theme::kTitle)).At(anchor::kTop),
                  kit::ScrollRow()
                      .Floating()
                      .Height(kCardHeight + 64)
                      .Offset(0, -48)
                      .Align(anchor::kCentre)
                      .Bind(view.content),
              })
      .Bind(view.canvasGroup)
      .Build(object);
  // Switched off only once it is laid out. The callers go on adding cards to it in this state, and
  // it stays out of sight until it is activated.
  object.SetActive(false);
  return view;
}

// All the button components sit on the view's own object, not on their cards; only the pictures
// and labels go into the scrolling row.
SelectVehicleView& BuildVehiclePicker(const RaceSetup& setup) {
  auto& view = BuildPicker<SelectVehicleView>("SelectVehicle", "Choose a car");
  const std::vector<CatalogueCar> catalogue = ReadCarCatalogue();
  for (const RaceCar& car : setup.cars) {
    auto& button = view.Owner().Add<VehicleButton>();
    // A car is matched to the catalogue by its model. One that is not listed still gets a card,
    // and the test below keeps the end iterator from being read for a name.
    const auto listed = std::ranges::find(catalogue, car.model, &CatalogueCar::id);
    Card(button, fmt::format("VehicleButton.ButtonClicked({})", view.vehicleButtons.size()),
         CarPoster(car, button.textScoreMultiplier), listed == catalogue.end() ? "" : listed->name)
        .Build(view.content->Owner());
    // Added after the card is built, since the size of the list is the index in the handler's
    // name: the first card is 0. The order stays that of `setup.cars`.
    view.vehicleButtons.push_back(button);
  }
  return view;
}

// Works as the vehicle picker does, but title and picture both come from the map's plan. The
// picture is drawn at twice its window, 480 by 608 for 240 by 304, so that it stays sharp on dense
// screens.
SelectMapView& BuildMapPicker(const RaceSetup& setup) {
  auto& view = BuildPicker<SelectMapView>("SelectMap", "Choose a road");
  for (const std::string& key : setup.maps) {
    auto& button = view.Owner().Add<MapButton>();
    Card(button, fmt::format("MapButton.ButtonClicked({})", view.mapButtons.size()),
         kit::Picture(MapPicture(key, ivec2(kMapWindow * 2.0f))).Size(kMapWindow.x, kMapWindow.y),
         MapTitle(key))
        .Build(view.content->Owner());
    view.mapButtons.push_back(button);
  }
  return view;
}

/// Paints the road that was chosen, when the loading screen comes up.
class ChosenRoad : public Component {
 public:
  static constexpr ivec2 kSize{960, 540};

  // The choice is made after this scene is built, so the picture cannot be made along with the
  // screen. It is looked up on enabling instead, and with no map chosen the image is left as it
  // was.
  void OnEnable() override {
    if (!GamePlayFlow::mapName.empty())
      Owner().Get<Image>()->texture = MapPicture(GamePlayFlow::mapName, kSize);
  }
};

void BuildLoadingScreen() {
  Object& object = NewObject("LoadingScreen");
  auto& loading = object.Add<LoadingScreen>();
  // The road covers the screen whatever its shape, under a veil that keeps the words readable.
  Ref<ImageFitScreen> fit;
  // Captures `fit` by reference and fills it while the screen is being built, which is why `fit`
  // can be used after Build.
  const auto covering = [&fit](Image& road) {
    road.Owner().Add<ChosenRoad>();
    fit = road.Owner().Add<ImageFitScreen>();
    fit->image = road;
  };
  // The layers go from back to front: solid ink that also stops touches, the road, the veil, the
  // words. The road is laid out at 1280 by 720, the same shape as its 960 by 540 texture, so it is
  // not distorted.
  kit::Screen("Loading",
              {kit::Backdrop(theme::kInk, theme::kInk).Set(&Widget::blocksTouches, true),
               kit::Picture(nullptr)
                   .Size(ChosenRoad::kSize.x * 4 / 3.0f, ChosenRoad::kSize.y * 4 / 3.0f)
                   .Floating()
                   .At(anchor::kCentre)
                   .With(covering),
               kit::Backdrop(theme::kInk.WithAlpha(0.3f), theme::kInk.WithAlpha(0.85f)),
               kit::Panel({kit::Icon(icons::kFinish, 72).Tint(theme::kAmber),
                           kit::Text("Loading...", theme::kHeading)})},
              kLoadingOrder)
      .Bind(loading.canvasGroup)
      .Hidden()
      .Build(object);
  // Has to follow Build, which fills in both `fit` and the canvas group.
  fit->rectTransformCanvas = loading.canvasGroup;
}

}  // namespace

void BuildPickerScene(const RaceSetup& setup) {
  Time().scale = 1;  // It may be opened from a pause, and its pickers fade in on the game's clock.
  Camera& camera = BuildBackdrop(setup);
  // Made first, because the buttons below hold a reference to it in their handlers.
  const Ref<StartMenuFlow> flow = NewObject("StartMenuFlow").Add<StartMenuFlow>();
  const auto title = kit::Column({kit::Text("TRAFFIC RACE", {.size = 64, .weight = FontWeight::kBlack}),
                                  kit::Text("How far can you go at full speed?", theme::kButton)})
                         .Gap(0);
  // StepBack must sit on the start screen's own object, as it fades the widget it finds on its
  // owner.
  auto& stepBack =
      kit::Screen("Start", {Sign(title).Gap(16).At(anchor::kTopLeft, {96, -24}).SlideIn({-80, 0}),
                            Clicking(PlayButton(), "StartMenuFlow.PlayButtonClicked",
                                     Calling(flow, &StartMenuFlow::PlayButtonClicked))})
          .Build()
          .Add<StepBack>();
  flow->selectVehicleView = BuildVehiclePicker(setup);
  flow->selectMapView = BuildMapPicker(setup);
  // Set before the first frame ends, since StepBack uses the camera without checking it.
  stepBack.camera = camera;
  // Taken from the flow, so this has to come after both pickers have been assigned.
  stepBack.pickers = {flow->selectVehicleView, flow->selectMapView};
  // A screen of its own rather than a part of the start page, so that the back button does not
  // fade away with that page when a picker opens.
  kit::Screen("Navigation", {Clicking(kit::BackButton(), "StartMenuFlow.BackButtonClicked",
                                      Calling(flow, &StartMenuFlow::BackButtonClicked))})
      .Build();
  BuildLoadingScreen();
}

}  // namespace kb::race
