/*
 * Defines the templates from which the cars of the parking levels are made, one for each catalogue
 * car and one for each shop car. A template's function runs when a car is created from it and
 * passes the paint to WireParkingCar, which builds the ordinary simulated car, retunes it for slow
 * manoeuvring and adds the lamps, rear camera and parking components. Paint is looked up at that
 * moment and not at registration, so a car created later shows what the player has chosen since.
 */
#include "content/parking/parking_cars.h"

#include <fmt/format.h>

#include "art/car/car_model.h"
#include "content/cars/car_template.h"
#include "content/parking_menu/shop_cars.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/display_car.h"
#include "content/startup/car_catalogue.h"
#include "core/record/data_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "parking/cameras/cameras.h"
#include "parking/car/parking_car.h"
#include "parking/objects/car_side.h"
#include "vehicle/assembly/lens_flares_array.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

using namespace Parking;

constexpr float kMass = 560;   // kg. Light, since it has little torque.
constexpr float kDrag = 0.7f;  // Off the pedal, it soon rolls to a stop.
constexpr Degrees kLock = 40;  // At every speed, for the tight turns into a bay.

/// One low gear, sharp steering and no help that could surprise.
void TuneForParking(Vexa_CarControllerV30& simulation) {
  simulation.semiAutomaticGear = true;  // Or the brake held in the bay would select reverse.
  simulation.totalGears = 1;
  // The same constant that the car's Tyre component calls usual, so both start from one figure.
  simulation.engineTorque = Tyre::kUsualTorque;
  simulation.gearShiftingDelay = 0.15f;
  simulation.useClutchMarginAtFirstGear = false;
  simulation.useNOS = simulation.useExhaustFlame = simulation.useRevLimiter = false;
  simulation.ABS = simulation.ESP = simulation.TCS = false;
  simulation.steeringHelper = simulation.tractionHelper = false;
  simulation.steerAngle = simulation.highspeedsteerAngle = kLock;
  simulation.maxEngineSoundPitch = 1.1f;
  simulation.maxEngineSoundVolume = 0.5f;
  simulation.Owner().Get<RigidBody>()->drag = kDrag;
}

/// Puts a lamp's lit glass over its dark one, to be shown and hidden with its flares.
Object& WithLitGlass(Object& flares, const MeshData& glass, Material lit) {
  // The lit glass has exactly the shape of the glass beneath it, so it is drawn as a decal to keep
  // the two surfaces from flickering through each other. The material was passed by value, and the
  // caller's own stays unchanged.
  lit.decal = true;
  flares.AddChild("LitGlass")
      .Add<MeshRenderer>(std::make_shared<Mesh>(glass), std::make_shared<Material>(lit))
      .castsShadows = false;
  // Returns the flares and not the new child, so the caller can keep one handle that switches
  // flares and glass together.
  return flares;
}

// The beam starts at the front of the collider, 1.3 up, and dips by 16 degrees, so its middle
// meets level ground about 1.3 / tan 16 = 4.5 units ahead, in the car's own scale.
Object& WithBeam(Object& flares, const CarModel& model) {
  auto& light = flares.AddChild("Beam")
                    .SetLocalPosition({0, 1.3f, model.collider.max.z})
                    .SetLocalEuler({16, 0, 0})
                    .Add<Light>();
  light.type = LightType::kSpot;
  light.spotAngle = 90;
  light.color = Color::Hex(0xFFF2D6);
  light.intensity = 1.6f;
  light.range = 24;
  return flares;
}

// Sits at the tail, turned round by 180 degrees and tipped down by 17, so the middle of the
// picture is the ground about 1.5 / tan 17 = 4.9 units behind. It starts inactive, so it draws
// nothing until its object is switched on.
Object& AddRearCamera(Object& car, const CarModel& model) {
  Object& lens = car.AddChild("BackCamera")
                     .SetLocalPosition({0, 1.5f, model.collider.min.z})
                     .SetLocalEuler({17, 180, 0});
  auto& camera = lens.Add<Camera>();
  camera.fieldOfView = 70;
  camera.farClip = 70;
  camera.shadows = false;
  lens.Add<BackCamera>();
  lens.SetActive(false);
  return lens;
}

void WireParkingCar(Object& root, const std::string& id, const std::shared_ptr<Material>& paint) {
  const auto model = LoadCarModel(id);
  StockCar stock = StockCar::Of(id);
  // Changed on a local copy, and before WireStandaloneCar reads it.
  stock.weight = kMass;
  auto& car = root.Add<Vexa_CarControllerV3>();
  Vexa_CarControllerV30& simulation = WireStandaloneCar(root, stock, paint);
  // Must follow the wiring, which creates the simulation and body whose values it replaces.
  TuneForParking(simulation);

  // Also put there by WireStandaloneCar. The lamps below hang on its groups of flares.
  const LensFlaresArray& flares = *root.Get<LensFlaresArray>();
  car.simulation = simulation;
  car.car_models = root;
  car.target = root.AddChild("Target").SetLocalPosition(kUp * 0.9f);
  car.sounds = root.AddChild("All Audio Sources");
  car.revers_camera = AddRearCamera(root, *model);
  car.head_lights = WithBeam(*flares.headlights, *model);
  car.brake_light = WithLitGlass(*flares.brakelights, model->brakeLamps, car_material::BrakeLamp(true));
  car.revers_light =
      WithLitGlass(*flares.reverselights, model->reverseLamps, car_material::ReverseLamp(true));
  root.Add<Checkpoints>();
  root.Add<col>();
  root.Add<blast>();
  root.Add<propcollision>();
  root.Add<Tyre>();
}

}  // namespace

std::string ParkingCarPath(std::string_view id) { return fmt::format("ParkingCars/{}", id); }

std::string ShopCarPath(int car) { return fmt::format("ParkingCars/Shop/{}", car); }

void DefineParkingCars(Resources& resources) {
  int index = 0;
  // Each function keeps the index that was current when it was made: 0 for the first car, 1 for
  // the second. The saved data must list its cars in the catalogue's order, since that index picks
  // the colour.
  for (const CatalogueCar& car : ReadCarCatalogue())
    resources.DefineTemplate(ParkingCarPath(car.id), [id = car.id, index = index++](Object& root) {
      const Color paint = Data_Manager::Instance->data.data_car.at(index).color;
      WireParkingCar(root, id, std::make_shared<Material>(car_material::Paint(paint)));
    });
  // The shop's number serves both lists: shop car 0 is the catalogue's first model and the
  // wardrobe's first entry. Its paint is the wardrobe's own material, shared and not copied as for
  // the catalogue cars.
  for (int car = 0; car < kShopCarCount; ++car)
    resources.DefineTemplate(ShopCarPath(car), [car](Object& root) {
      WireParkingCar(root, ReadCarCatalogue().at(car).id, LoadWardrobe()->cars.at(car).player_body);
      FitShopRims(root, car);
    });
}

}  // namespace kb
