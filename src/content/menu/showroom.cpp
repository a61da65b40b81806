#include "content/menu/showroom.h"

#include "art/menu/showroom_model.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "core/record/data_manager.h"
#include "core/scripts/small_scripts.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/ui/interface.h"

namespace kb::menu {
namespace {

constexpr Vec3 kUpsideDown{1, -1, 1};

/// Turns slowly, and follows a finger.
class Turntable : public Component {
 public:
  void OnDrag(const Pointer& finger) { heading -= finger.delta.x * kDegreesPerUnit; }

  void OnFrame() override {
    heading = Repeat(heading + kSpeed * Time().delta, 360);
    Owner().SetLocalEuler({0, heading, 0});
  }

 private:
  static constexpr float kSpeed = 10;  // Degrees a second.
  static constexpr float kDegreesPerUnit = 0.3f;

  Degrees heading = 205;
};

/// Keeps the car as wide as the interface expects on any shape of screen, and makes room for the shop.
class ShowroomCamera : public Component {
 public:
  Ref<Object> shop;

  void OnCreate() override { OnFrame(); }

  void OnFrame() override {
    aside = MoveTowards(aside, shop->Active() ? 1 : 0, Time().realDelta / kMoveTime);
    const float share = Eased(Ease::kInOut, aside);
    const Vec3 focus = Lerp(kFocus, kShopFocus, share);
    Owner().SetPosition(focus + Lerp(kFromFocus, kShopFromFocus, share)).LookAt(focus);

    const Interface& interface = Service<Interface>();
    const float height = interface.ScreenSize().y / interface.PixelsPerUnit();
    Owner().Get<Camera>()->fieldOfView = glm::degrees(2 * std::atan(height / 2 / kFocalLength));
  }

 private:
  static constexpr float kFocalLength = 1200;  // Interface units.
  static constexpr Seconds kMoveTime = 0.35f;
  static constexpr Vec3 kFocus{0, 0.78f, 0}, kFromFocus{0, 0.85f, -6.9f};
  static constexpr Vec3 kShopFocus{2.4f, 0.8f, 0}, kShopFromFocus{0, 1.1f, -9.8f};

  float aside = 0;
};

Material Unlit(Blend blend = Blend::kOpaque) {
  Material material;
  material.unlit = true;
  material.blend = blend;
  return material;
}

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
  for (const bool reflection : {false, true}) {
    Object& car = BuildDisplayCar(id, {.steering = -18});
    car.SetParent(&stand, false);
    if (reflection) car.SetLocalScale(kUpsideDown);
    const std::shared_ptr<Material> ownPaint = car.Find("Body")->Get<MeshRenderer>()->material;
    for (MeshRenderer* part : car.GetAllInChildren<MeshRenderer>()) {
      if (part->material == ownPaint) part->material = Data_Manager::Instance->mat_CarColor;
      part->castsShadows = false;
      if (reflection && part->material->IsSeeThrough()) part->SetEnabled(false);
    }
  }
}

void BuildSky() {
  auto& sky = NewObject("Sky").Add<Sky>();
  sky.hour = 15.6f;
  sky.noonHeading = 125;
  sky.cloudCover = 0.4f;
  sky.fogStart = 60;
  sky.fogEnd = 700;
  sky.shadowDistance = 0;
}

}  // namespace

void BuildShowroom(Menu_Control& menu, const Cars& cars) {
  Resources& resources = World::Current().resources;
  const auto room = resources.LoadOrMake<Model>("Models/Showroom", DressRoom);
  room->ShowOn(NewObject("Showroom"));
  // The floor is slightly see-through, and what looks like its polish is a second room hanging under it.
  room->ShowOn(NewObject("Reflection").SetLocalScale(kUpsideDown));
  resources.LoadOrMake<Model>("Models/ShowroomSurroundings", DressSurroundings)
      ->ShowOn(NewObject("Surroundings"));
  BuildSky();

  const Ref<Turntable> turntable = NewObject("Turntable").Add<Turntable>();
  kit::Screen(
      "Turning",
      {kit::TouchArea().On(&Control::onDrag, "Turntable.OnDrag", Calling(turntable, &Turntable::OnDrag))}, -1)
      .Build();
  for (const CatalogueCar& car : cars) {
    Object& stand = turntable->Owner().AddChild(car.name);
    stand.SetActive(false);
    const std::string path = "MenuCars/" + car.id;
    resources.DefineTemplate(path, [id = car.id](Object& object) { BuildShownCar(object, id); });
    stand.Add<InstantiatorAwake>().templatePath = path;
    menu.List_ObjCar.emplace_back(stand);
  }

  Object& eye = NewObject("Camera");
  auto& camera = eye.Add<Camera>();
  camera.nearClip = 1;
  camera.farClip = 700;
  eye.Add<ShowroomCamera>().shop = menu.pn_shop;
}

}  // namespace kb::menu
