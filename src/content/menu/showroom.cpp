/*
 * Builds the room behind the menu: the fixed models, the sky, a turntable with a stand for each
 * car, and the camera with its home and shop views. Stands go into `List_ObjCar` in catalogue
 * order and start inactive, and a car's template runs only when its stand is first shown.
 */
#include "content/menu/showroom.h"

#include "art/menu/showroom_model.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "content/scenery/stage.h"
#include "core/record/data_manager.h"
#include "core/scripts/small_scripts.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"

namespace kb::menu {
namespace {

constexpr Viewpoint kHomeView{{0, 0.78f, 0}, {0, 0.85f, -6.9f}};
constexpr Viewpoint kShopView{{2.6f, 0.7f, 0}, {-0.6f, 1.3f, -11.2f}};

/// What stands on the floor, and is seen in it.
std::shared_ptr<Model> DressRoom() {
  auto model = std::make_shared<Model>();
  ShowroomModel room = MakeShowroom();
  model->Add("Room", std::move(room.solid), Matt(), Shadow::kNone);
  model->Add("Lamps", std::move(room.glowing), Unlit(), Shadow::kNone);
  return model;
}

std::shared_ptr<Model> DressSurroundings() {
  auto model = std::make_shared<Model>();
  model->Add("Bay", MakeShowroomView(), Matt(), Shadow::kNone);
  model->Add("Floor", MakeShowroomFloor(), Unlit(Blend::kAlpha), Shadow::kNone);
  return model;
}

/// The car and its reflection, both in the paint that the player record sets.
void BuildShownCar(Object& stand, const std::string& id) {
  // The car is built twice, once upright and once as its own mirror image, with the same material
  // so that a new paint shows in both.
  for (const bool reflection : {false, true}) {
    PutOnStage(BuildDisplayCar(id, {.steering = -18, .body = Data_Manager::Instance->mat_CarColor}), stand,
               reflection);
  }
}

void BuildSky() {
  Sky& sky = BuildStageSky(15.6f, 125);
  sky.cloudCover = 0.4f;
  sky.fogStart = 60;
  sky.fogEnd = 700;
}

}  // namespace

void BuildShowroom(Menu_Control& menu, const Cars& cars) {
  Resources& resources = World::Current().resources;
  // The same model is shown a second time upside down, as the reflection. The see-through floor is
  // part of the surroundings, which are not mirrored, so the reflection shows through it.
  const auto room = resources.LoadArt<Model>("Models/Showroom", DressRoom);
  room->ShowOn(NewObject("Showroom"));
  room->ShowOn(NewObject("Reflection").SetLocalScale(kUpsideDown));
  resources.LoadArt<Model>("Models/ShowroomSurroundings", DressSurroundings)
      ->ShowOn(NewObject("Surroundings"));
  BuildSky();

  Object& turntable = BuildTurntable();
  for (const CatalogueCar& car : cars) {
    Object& stand = turntable.AddChild(car.name);
    // Inactive before the instantiator is added, or every car would be made at once.
    stand.SetActive(false);
    const std::string path = "MenuCars/" + car.id;
    // The id is copied into the lambda, which can run after the caller's list of cars is gone.
    resources.DefineTemplate(path, [id = car.id](Object& object) { BuildShownCar(object, id); });
    stand.Add<InstantiatorAwake>().templatePath = path;
    menu.List_ObjCar.emplace_back(stand);
  }

  BuildStageCamera(kHomeView, kShopView, menu.pn_shop);
}

}  // namespace kb::menu
