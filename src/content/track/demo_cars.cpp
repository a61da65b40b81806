/*
 * Turns catalogue bodies into drivable cars for the test track and registers them, with a set of
 * spare wheels, as templates. Wiring starts from the stock car, replaces some of its driving
 * figures, then adds lamps, draw distances and whichever extra the car asks for. The computer
 * drivers' cars go through the same wiring, so a change there reaches them as well. The parked
 * pair is instantiated by path, so the templates have to be defined beforehand.
 */
#include "content/track/demo_cars.h"

#include "art/car/wheels.h"
#include "art/shapes.h"
#include "content/cars/car_template.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "engine/ui/kit.h"
#include "vehicle/assembly/lens_flares_array.h"
#include "vehicle/camera/camera_config.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/demo/flare_lamps.h"
#include "vehicle/effects/engine_layers.h"
#include "vehicle/effects/mirror.h"
#include "vehicle/effects/suspension_arm.h"
#include "vehicle/trailer/trailer_hitch.h"
#include "vehicle/wheel/changable_wheels.h"

namespace kb::track {
namespace {

// The parked cars are taken from the front of this list, so its order decides which two they are.
constexpr DemoCar kDemoCars[]{
    {"Muscle", "120", Color::Hex(0xFFB627), DemoCar::Extra::kLayeredSound},
    {"Rally", "140", Color::Hex(0x2FBF71)},
    {"Pick-up", "050", Color::Hex(0xE9EDF4), DemoCar::Extra::kLiftKit},
    {"Supercar", "190", Color::Hex(0x8A4DF0), DemoCar::Extra::kPlainLayeredSound},
};

// Copies the clips from the car, so the car has to be wired already. `Bridge` is the component
// that links the layers to it, and is added once they have their clips.
template <class Bridge>
void FitEngineLayers(Vexa_CarControllerV30& car) {
  Object& engine = car.Owner().AddChild("Engine Layers");
  auto& layers = engine.Add<EngineLayers>();
  layers.idleClip = car.engineClipIdle;
  layers.onLoadClip = car.engineClipOn;
  layers.offLoadClip = car.engineClipOff;
  layers.reversingClip = car.VexaSettings().reversingClip;
  engine.Add<Bridge>();
}

/// Raises the body clear of its wheels, on an arm to each.
void FitLiftKit(Vexa_CarControllerV30& car) {
  constexpr float kLift = 0.3f, kPivotX = 0.15f, kPivotRise = 0.2f;  // m
  car.chassis->SetLocalPosition(car.chassis->LocalPosition() + kUp * kLift);
  Object& hoodCamera = *car.Owner().Find("HoodCamera");
  // Moved by the same amount as the body, so the view over the hood stays as it was.
  hoodCamera.SetLocalPosition(hoodCamera.LocalPosition() + kUp * kLift);
  car.Owner().Get<Vexa_CameraConfig30>()->distance = 4;  // Far enough to see under it.
  for (WheelCollider* wheel : car.Owner().GetAllInChildren<WheelCollider>()) {
    // The hub's local position is used directly as a place on the car, so the wheel's parent has
    // to share the car's frame.
    const Vec3 hub = wheel->Owner().LocalPosition();
    // For a hub at x = -0.8, the pivot is at -0.15, the reach is 0.65 and the side is -1. The turn
    // by 90 degrees to that side points the arm's forward axis outwards. A hub has to lie more
    // than kPivotX from the middle, or the reach is not positive.
    const float reach = std::abs(hub.x) - kPivotX, side = hub.x < 0 ? -1 : 1;
    Object& pivot = car.Owner().AddChild("Suspension Arm");
    pivot.SetLocalPosition({side * kPivotX, hub.y + kPivotRise, hub.z}).SetLocalEuler({0, side * 90, 0});
    MeshData wishbone;
    // The legs are turned 18 degrees in opposite directions, so they spread at the pivot and close
    // in towards the wheel.
    for (const float leg : {-1.f, 1.f})
      wishbone.Append(shape::Box({0.07f, 0.07f, reach}),
                      shape::Place({leg * 0.12f, 0, reach / 2}, {0, leg * -18, 0}));
    Model model;
    model.Add("Wishbone", std::move(wishbone), Glossy(Color::Hex(0xFFB627), 0.6f), Shadow::kNone);
    model.ShowOn(pivot);
    auto& arm = pivot.Add<Vexa_SuspensionArm30>();
    arm.wheelcollider = wheel;
    // Degrees of swing per metre of wheel travel, by the small-angle rule: a reach of 0.65 gives
    // about -88, so 0.1 m of travel turns the arm by nearly 9 degrees. The offset below is the
    // slope from the pivot to a hub 0.2 m lower, about 17 degrees here.
    arm.angleFactor = -glm::degrees(1 / reach);
    arm.offsetAngle = -glm::degrees(std::atan(kPivotRise / reach));
  }
}

/// Gives the lamps of that name a glass of their own, which glows with the first light of `flares`.
void LightGlass(Vexa_CarControllerV30& car, const std::string& lamps, Object& flares, bool red) {
  // Takes the first child of `flares`, so the group must hold at least one light.
  auto& emission = flares.Children().front()->Add<Vexa_LightEmission30>();
  emission.noTexture = red;
  emission.lightRenderer = car.chassis->Find("Parts/" + lamps)->Get<MeshRenderer>();
  // Replaces the material with a copy, so the glow does not spread to other parts that share the
  // original.
  emission.lightRenderer->material = std::make_shared<Material>(*emission.lightRenderer->material);
}

/// Shows what is close behind the car, at the top of the screen.
void FitMirror(Vexa_CarControllerV30& car) {
  constexpr Vec2 kGlass{256, 72};
  // Sits above the tow ball, turned to face backwards and tipped slightly down.
  Object& eye = car.Owner().AddChild("Mirror").SetLocalPosition(TrailerHitch::TowBall(car) + kUp * 1.2f);
  auto& camera = eye.SetLocalEuler({6, 180, 0}).Add<Camera>();
  camera.target = Texture::RenderTarget(kGlass.x, kGlass.y);
  camera.fieldOfView = 28;
  camera.farClip = 60;
  camera.shadows = false;
  // Draws all layers but the unmirrored one, to which ThinOutWithDistance moves the small parts.
  camera.layerMask = ~(1u << kUnmirroredLayer);
  auto& mirror = eye.Add<Vexa_Mirror30>();
  auto glass = kit::Picture(camera.target).Size(kGlass.x, kGlass.y).At(anchor::kCentre);
  // The frame is 10 units larger than the glass, which leaves a border of 5 on each side.
  auto frame = kit::Box(theme::kInk, 6).Size(kGlass.x + 10, kGlass.y + 10).At(anchor::kTop).Children({glass});
  kit::Screen("Mirror", {frame}, -1).Bind(mirror.picture).Build();
  // Has to follow Build, which is what fills in `mirror.picture`.
  mirror.picture->SetParent(&car.Owner(), /*keepWorldPose=*/false);
}

/// From afar and in a mirror, a car is only its paint, glass and tyres.
void ThinOutWithDistance(Object& car) {
  constexpr float kDetailDistance = 45, kOutlineDistance = 240;  // m
  constexpr std::string_view kOutline[]{"Body", "Hood", "Roof", "Windscreen", "Windows"};
  for (MeshRenderer* part : car.GetAllInChildren<MeshRenderer>()) {
    // A part counts as outline if it casts shadows or bears a listed name. Renaming a listed part
    // that casts no shadow would make it vanish beyond 45 m and from mirrors.
    const bool outline = part->castsShadows || std::ranges::count(kOutline, part->Owner().name);
    part->drawDistance = outline ? kOutlineDistance : kDetailDistance;
    if (!outline) part->Owner().layer = kUnmirroredLayer;
  }
}

void DefineWheelCatalogue(Resources& resources) {
  auto catalogue = std::make_shared<Vexa_ChangableWheels30>();
  for (const std::string_view id : kRimIds) {
    // Owns its text, because the template below runs later and keeps a copy of it.
    const std::string rim(id), path = "Wheels/Catalogue/" + rim;
    catalogue->wheels.push_back({path});
    resources.DefineTemplate(path, [rim](Object& wheel) {
      LoadWheelModel(rim, "030")->ShowOn(wheel);
      wheel.Find("Caliper")->SetActive(false);  // It would spin with the wheel.
    });
  }
  // The factory holds the shared pointer, so the one catalogue lives on and is returned on each
  // call.
  resources.Define<Vexa_ChangableWheels30>(Vexa_ChangableWheels30::kResourcePath, [=] { return catalogue; });
}

}  // namespace

Vexa_CarControllerV30& WireDemoCar(Object& root, const DemoCar& demo) {
  const StockCar stock = StockCar::Of(demo.body);
  Vexa_CarControllerV30& car =
      WireStandaloneCar(root, stock, std::make_shared<Material>(car_material::Paint(demo.paint)));
  // Torque and top speed are scaled down from stock: a stock top speed of 240 becomes 200.
  car.engineTorque = stock.stockTorque / 1.3f;
  car.maxspeed = stock.stockTopSpeed / 1.2f;
  car.gearShiftingDelay = stock.stockGearDelay;
  car.brakeTorque = 5000;
  car.useTurbo = true;
  root.Get<RigidBody>()->drag = 0.11f;

  using enum Vexa_Light30::LightType;
  // Relies on WireStandaloneCar having put the flares on the root.
  const LensFlaresArray& flares = *root.Get<LensFlaresArray>();
  FlareLamp::Fit(*flares.headlights, HeadLight);
  FlareLamp::Fit(*flares.brakelights, BrakeLight);
  FlareLamp::Fit(*flares.reverselights, ReverseLight);
  FlareLamp::Fit(*flares.indicators, Indicator);
  LightGlass(car, "BrakeLamps", *flares.brakelights, /*red=*/true);
  LightGlass(car, "ReverseLamps", *flares.reverselights, /*red=*/false);
  // Runs before the extras are fitted, so the lift kit's arms keep their own draw distance and
  // layer and still show in the mirror.
  ThinOutWithDistance(root);
  if (demo.extra == DemoCar::Extra::kLiftKit) {
    FitLiftKit(car);
    FitMirror(car);
  }
  if (demo.extra == DemoCar::Extra::kLayeredSound) FitEngineLayers<SetRPMFromCarVexa_V30>(car);
  if (demo.extra == DemoCar::Extra::kPlainLayeredSound) FitEngineLayers<Mobile_RPMFromVexa_V30>(car);
  return car;
}

std::span<const DemoCar> DemoCars() { return kDemoCars; }

void DefineDemoCars(Resources& resources) {
  // Each template keeps a reference to its table entry, which works because the table lives as
  // long as the program.
  for (const DemoCar& demo : kDemoCars)
    resources.DefineTemplate(demo.Path(), [&demo](Object& root) { WireDemoCar(root, demo); });
  DefineWheelCatalogue(resources);
}

void ParkDemoCars() {
  constexpr Vec3 kBays[]{{-6.5f, 0.2f, 9}, {-12, 0.2f, 9}};
  for (size_t i = 0; i < std::size(kBays); ++i) {
    const Ref<Object> car = Instantiate(kDemoCars[i].Path(), {.position = kBays[i]});
    // The template makes a car that is ready to drive, so each parked copy has its controls and
    // engine start switched off here.
    car->Get<Vexa_CarControllerV30>()->canControl = false;
    car->Get<Vexa_CarControllerV30>()->runEngineAtAwake = false;
  }
}

}  // namespace kb::track
