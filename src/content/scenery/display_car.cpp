#include "content/scenery/display_car.h"

#include "art/car_model.h"
#include "art/shapes.h"
#include "art/textures.h"
#include "content/scenery/model.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

struct DressedCar {
  Model body;
  Model wheel;
  std::array<Vec3, 4> wheelCentres;
};

Material Lamp(Color lens, Color glow) {
  Material material = Glossy(lens, 0.9f);
  material.emission = glow;
  return material;
}

void AddContactShadow(Model& body, const CarShape& shape) {
  constexpr float kSpread = 0.55f;  // Metres by which it is wider and longer than the car.
  Material shade = Textured(MakeContactShadow());
  shade.color = kWhite.WithAlpha(0.8f);
  shade.blend = Blend::kAlpha;
  shade.unlit = true;
  body.Add(
      "ContactShadow",
      shape::Panel({0, 0.012f, 0}, kRight * (shape.width + kSpread), kForward * (shape.length + kSpread)),
      shade, Shadow::kNone);
}

std::shared_ptr<DressedCar> Dress(const CarShape& shape) {
  const CarModel meshes = MakeCarModel(shape);
  const Material paint = Glossy(shape.paint, 0.92f, 0.15f);
  const Material metal = Glossy(Color::Hex(0xE6E9EF), 0.7f, 0.45f);

  auto car = std::make_shared<DressedCar>();
  car->body.Add("Body", meshes.body, paint);
  car->body.Add("Roof", meshes.roof, paint);
  car->body.Add("Spoiler", meshes.spoiler, Glossy(Color::Hex(0x1C1E24), 0.7f));
  car->body.Add("Stripes", meshes.stripes, Glossy(Color::Hex(0xF7F4EC), 0.92f), Shadow::kNone);
  car->body.Add("Glass", meshes.glass, Glossy(Color::Hex(0x1B2B3F), 1, 0.3f));
  car->body.Add("Trim", meshes.trim, Matt(), Shadow::kNone);
  car->body.Add("Chrome", meshes.chrome, metal, Shadow::kNone);
  car->body.Add("HeadLamps", meshes.headLamps, Lamp(kWhite, Color::Hex(0xEAF4FF)), Shadow::kNone);
  car->body.Add("TailLamps", meshes.tailLamps, Lamp(Color::Hex(0xB3121A), Color::Hex(0xA00A10)),
                Shadow::kNone);
  AddContactShadow(car->body, shape);
  car->wheel.Add("Tyre", meshes.wheel.tyre, Glossy(kWhite, 0.2f));
  car->wheel.Add("Rim", meshes.wheel.rim, metal, Shadow::kNone);
  car->wheel.Add("Caliper", meshes.wheel.caliper, Matt(), Shadow::kNone);
  car->wheelCentres = meshes.wheelCentres;
  return car;
}

}  // namespace

Object& BuildDisplayCar(std::string_view id, Degrees steering) {
  const auto dressed = World::Current().resources.LoadOrMake<DressedCar>(
      fmt::format("Models/Cars/{}", id), [id = std::string(id)] { return Dress(LoadCarShape(id)); });
  Object& car = NewObject("DisplayCar");
  dressed->body.ShowOn(car);
  for (Vec3 centre : dressed->wheelCentres) {
    const Degrees yaw = (centre.x < 0 ? 180 : 0) + (centre.z > 0 ? steering : 0);
    dressed->wheel.ShowOn(car.AddChild("Wheel").SetLocalPosition(centre).SetLocalEuler({0, yaw, 0}));
  }
  return car;
}

}  // namespace kb
