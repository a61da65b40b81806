/*
 * Assembles whole cars from generated meshes, as scene objects or as pieces of a still.
 * LoadSharedCar keeps the meshes of an id in the world's resources; PaintedBody copies the
 * unpainted parts and adds the painted ones in this car's paint. Wheels are cached apart, by rim
 * and tyre, so cars of different ids can share them. BuildDisplayCar and PoseCar follow the same
 * steps, so a change to one usually belongs in the other.
 */
#include "content/scenery/display_car.h"

#include "art/car/car_model.h"
#include "art/car/wheels.h"
#include "art/shapes.h"
#include "art/textures.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/model.h"
#include "content/startup/car_catalogue.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

using namespace car_material;

/// What all display cars of one id share.
struct SharedCar {
  CarShape shape;
  CarModel model;
  Color stockPaint;
  std::vector<std::pair<std::string, std::shared_ptr<Mesh>>> painted;
  Model unpainted;
};

// The panel lies 12 mm above the ground so that the two do not fight over depth. A car 1.8 m wide
// gets one 2.35 m wide.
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

std::shared_ptr<SharedCar> MakeSharedCar(std::string_view id) {
  auto car = std::make_shared<SharedCar>();
  car->shape = LoadCarShape(id);
  const CarModel& model = car->model = MakeCarModel(car->shape);
  // An id that the catalogue does not list leaves stockPaint at Color's default.
  for (const CatalogueCar& listed : ReadCarCatalogue()) {
    if (listed.id == id) car->stockPaint = listed.colour;
  }
  // These are copies: the appends must not alter the model, which LoadCarModel hands out with
  // these parts still separate.
  MeshData roof = model.roof, glass = model.windscreen, trim = model.trim, indicators = model.leftIndicators;
  roof.Append(model.roofScoop);
  glass.Append(model.windows);
  trim.Append(model.interior);
  indicators.Append(model.rightIndicators);
  // Kept without a material, because paint belongs to one car and not to the id.
  car->painted = {{"Body", std::make_shared<Mesh>(model.body)},
                  {"Hood", std::make_shared<Mesh>(model.hood)},
                  {"Roof", std::make_shared<Mesh>(roof)},
                  {"Spoiler", std::make_shared<Mesh>(model.spoiler)}};
  Model& rest = car->unpainted;
  rest.Add("Glass", glass, Glass(), Shadow::kNone);
  rest.Add("Trim", trim, Trim(), Shadow::kNone);
  rest.Add("Chrome", model.chrome, Chrome(), Shadow::kNone);
  rest.Add("HeadLamps", model.headLamps, HeadLamp(true), Shadow::kNone);
  rest.Add("BrakeLamps", model.brakeLamps, BrakeLamp(false), Shadow::kNone);
  rest.Add("ReverseLamps", model.reverseLamps, ReverseLamp(false), Shadow::kNone);
  rest.Add("Indicators", indicators, Indicator(false), Shadow::kNone);
  AddContactShadow(rest, car->shape);
  return car;
}

std::shared_ptr<SharedCar> LoadSharedCar(std::string_view id) {
  return World::Current().resources.LoadArt<SharedCar>(fmt::format("Models/Cars/{}", id),
                                                       [id = std::string(id)] { return MakeSharedCar(id); });
}

std::shared_ptr<const Model> LoadWheel(const SharedCar& car, const CarDress& dress) {
  return LoadWheelModel(dress.rim.empty() ? car.shape.wheels.rim : dress.rim, car.shape.wheels.tyre);
}

// A body material wins over paint, and paint over the stock colour. Copying the model copies names
// and shared pointers, so no mesh is duplicated.
Model PaintedBody(const SharedCar& car, const CarDress& dress) {
  const auto paint =
      dress.body ? dress.body : std::make_shared<Material>(Paint(dress.paint.value_or(car.stockPaint)));
  Model body = car.unpainted;
  for (const auto& [name, mesh] : car.painted) body.Add(name, mesh, paint);
  return body;
}

// The wheel model is a left-hand one, so wheels at positive x are turned about; those at positive
// z steer. With 20 degrees of steering, a front wheel gets 200 at positive x and 20 at negative x,
// while the rear ones stay at 180 and 0.
Vec3 WheelEuler(Vec3 centre, const CarDress& dress) {
  return {0, (centre.x > 0 ? 180 : 0) + (centre.z > 0 ? dress.steering : 0), 0};
}

}  // namespace

std::shared_ptr<const CarModel> LoadCarModel(std::string_view id) {
  const auto car = LoadSharedCar(id);
  // Points at the model but shares ownership of the whole SharedCar, which therefore lives as long
  // as the pointer does.
  return {car, &car->model};
}

std::shared_ptr<const Model> LoadWheelModel(const std::string& rimId, const std::string& tyreId) {
  return World::Current().resources.LoadArt<Model>(fmt::format("Models/Wheels/{}/{}", rimId, tyreId), [=] {
    const float scale = RimScaleFor(tyreId);
    MeshData rim;
    // Scaled in y and z but not along the axle, so the rim follows the tyre's size and keeps its
    // width.
    rim.Append(MakeRim(rimId), shape::Place(Vec3(0), Vec3(0), {1, scale, scale}));
    auto wheel = std::make_shared<Model>();
    wheel->Add("Tyre", MakeTyre(tyreId), Tyre());
    wheel->Add("Rim", rim, Rim(), Shadow::kNone);
    wheel->Add("Caliper", MakeCaliper(), Caliper(), Shadow::kNone);
    return wheel;
  });
}

Object& BuildDisplayCar(std::string_view id, const CarDress& dress) {
  const auto shared = LoadSharedCar(id);
  Object& car = NewObject("DisplayCar");
  PaintedBody(*shared, dress).ShowOn(car);
  for (const Vec3& centre : shared->model.wheelCentres) {
    Object& wheel = car.AddChild("Wheel").SetLocalPosition(centre).SetLocalEuler(WheelEuler(centre, dress));
    LoadWheel(*shared, dress)->ShowOn(wheel.SetLocalScale(Vec3(shared->model.wheelScale)));
  }
  return car;
}

void PoseCar(Still& still, std::string_view id, const CarDress& dress) {
  const auto shared = LoadSharedCar(id);
  PaintedBody(*shared, dress).PoseIn(still);
  for (const Vec3& centre : shared->model.wheelCentres) {
    LoadWheel(*shared, dress)
        ->PoseIn(still, shape::Place(centre, WheelEuler(centre, dress), Vec3(shared->model.wheelScale)));
  }
}

}  // namespace kb
