/*
 * Builds the object tree of a car from its model and its stock figures. WireDrivable makes the
 * part that the career car and the standalone car share: running gear, body, lamps, wheel anchors,
 * shadow and camera points; each then adds its own components. The show car takes just the body
 * and the anchors, hung on plain hubs. Materials come from the resources by path and are shared
 * between cars, so recolouring one shows on each car that uses it, unless the car is given copies
 * of its own.
 */
#include "content/cars/car_template.h"

#include <fmt/format.h>

#include "art/car/car_model.h"
#include "content/cars/camera_templates.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "content/vehicle/running_gear.h"
#include "core/the_manager.h"
#include "engine/render/lens_flare.h"
#include "engine/render/projector.h"
#include "engine/scene/world.h"
#include "freeroam/world/car_collision.h"
#include "vehicle/assembly/body_parts.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/assembly/lens_flares_array.h"
#include "vehicle/assembly/part_keeper_simple.h"
#include "vehicle/assembly/stock_car_properties.h"
#include "vehicle/assembly/tree_editors.h"
#include "vehicle/camera/camera_config.h"
#include "vehicle/camera/camera_mounts.h"
#include "vehicle/effects/shadow_rot_const.h"

namespace kb {
namespace {

// One engine pitch for each level from 0 to 20.
constexpr int kEngineLevels = 21;
constexpr float kShadowSpread = 0.9f;   // m by which the patch is longer and wider than the car
constexpr float kShadowHeight = 0.16f;  // m; under the floor, so that the patch spares the body

// WireStandaloneCar compares its parts' materials with this result by pointer, which works as long
// as loading a path again gives the same object.
std::shared_ptr<Material> Shared(const std::string& name) {
  return World::Current().resources.Load<Material>("CarMaterials/" + name);
}

// The lambda holds the address of `data`, which spares a copy of the whole mesh. In return, `data`
// must still be alive when the maker runs, so callers keep the car model in a local variable
// meanwhile.
std::shared_ptr<Mesh> PartMesh(std::string_view id, std::string_view name, const MeshData& data) {
  return World::Current().resources.LoadArt<Mesh>(fmt::format("Meshes/Cars/{}/{}", id, name),
                                                  [data = &data] { return std::make_shared<Mesh>(*data); });
}

/// With no `paint`, each panel takes its shared material.
void ShowBody(Object& parts, std::string_view id, const std::shared_ptr<Material>& paint = nullptr) {
  // Kept to the end of the function because the meshes below are passed on by address.
  const auto car = LoadCarModel(id);
  Model body;
  // Outer panels take the car's paint if there is one and keep the default shadow setting.
  // RoofScoop shares the roof's material, so the two change colour together.
  const auto panel = [&](const char* name, const MeshData& mesh, const std::string& shared) {
    body.Add(name, PartMesh(id, name, mesh), paint ? paint : Shared("carpaint_" + shared));
  };
  // Glass, trim and lamps ignore `paint` and cast no shadow; the panels' shadows have to do for
  // them.
  const auto fitting = [&](const char* name, const MeshData& mesh, std::shared_ptr<Material> material) {
    body.Add(name, PartMesh(id, name, mesh), std::move(material), Shadow::kNone);
  };
  panel("Body", car->body, "main");
  panel("Hood", car->hood, "hood");
  panel("Roof", car->roof, "roof");
  panel("RoofScoop", car->roofScoop, "roof");
  panel("Spoiler", car->spoiler, "spoiler");
  fitting("Windscreen", car->windscreen, Shared("carpaint_windows"));
  fitting("Windows", car->windows, Shared("carpaint_windows_sideback"));
  fitting("Trim", car->trim, Shared("trim"));
  fitting("Interior", car->interior, Shared("trim"));
  fitting("Chrome", car->chrome, Shared("chrome"));
  fitting("HeadLamps", car->headLamps, Shared("head_lamp"));
  fitting("BrakeLamps", car->brakeLamps,
          World::Current().resources.Load<Material>("BrakeLightMaterials/010"));
  fitting("ReverseLamps", car->reverseLamps, Shared("reverse_lamp"));
  fitting("LeftIndicators", car->leftIndicators, Shared("indicator"));
  fitting("RightIndicators", car->rightIndicators, Shared("indicator"));
  body.ShowOn(parts);
}

/// Gives each hub an anchor for its rim and tyre, with the caliper on it.
PartKeeperSimple& AddAnchors(Object& root, Object& parts, const FourWheels& hubs, std::string_view id) {
  const auto car = LoadCarModel(id);
  auto& keeper = root.Add<PartKeeperSimple>();
  keeper.partsParentPosition = parts;
  // Anchor i belongs to hub i, so the order of `hubs` carries through to whoever fits wheels
  // later. The anchor has the model's wheel scale, which its children, caliper included, inherit.
  for (size_t i = 0; i < hubs.size(); ++i) {
    keeper.wheelPositions[i] = hubs[i]->AddChild("Anchor").SetLocalScale(Vec3(car->wheelScale));
    // Even hubs are on the left and odd ones on the right. A scale of -1 on x mirrors the one
    // caliper mesh for the right side, so `hubs` must alternate left and right.
    Object& caliper =
        keeper.wheelPositions[i]->AddChild("Caliper").SetLocalScale({i % 2 == 0 ? 1 : -1, 1, 1});
    caliper.Add<MeshRenderer>(PartMesh(id, "Caliper", car->caliper), Shared("caliper")).castsShadows = false;
  }
  return keeper;
}

// Mirrors one lamp position to both sides: (0.7, 0.6, 2.1) gives flares at x -0.7 and 0.7. A
// negative z means a lamp at the rear, whose flare is turned by 180 degrees to face backwards.
void AddFlarePair(Object& group, Vec3 rightLamp, std::uint32_t colour, float size, float brightness) {
  for (const float side : {-1.0f, 1.0f}) {
    Object& lamp = group.AddChild("Flare").SetLocalPosition(rightLamp * Vec3(side, 1, 1));
    auto& flare = lamp.SetLocalEuler({0, rightLamp.z < 0 ? 180 : 0, 0}).Add<LensFlare>();
    flare.color = Color::Hex(colour);
    flare.size = size;
    flare.brightness = brightness;
  }
}

void AddFlares(Object& root, Object& parts, const CarModel::Lamps& lamps) {
  auto& groups = root.Add<LensFlaresArray>();
  // The assignment stores the new group in the component, and the same expression then passes it
  // on to be filled.
  AddFlarePair(*(groups.headlights = parts.AddChild("HeadFlares")), lamps.head, 0xF4F8FF, 0.9f, 1);
  // Tail and brake flares sit at the same lamps. Braking shows by its larger size, 0.8 against
  // 0.45, and its higher brightness, 3 against 0.4.
  AddFlarePair(*(groups.backlights = parts.AddChild("BackFlares")), lamps.brake, 0xFF2A1E, 0.45f, 0.4f);
  AddFlarePair(*(groups.brakelights = parts.AddChild("BrakeFlares")), lamps.brake, 0xFF5A40, 0.8f, 3);
  AddFlarePair(*(groups.reverselights = parts.AddChild("ReverseFlares")), lamps.reverse, 0xFFFFFF, 0.6f,
               1.4f);
  AddFlarePair(*(groups.indicators = parts.AddChild("IndicatorFlares")), lamps.rearIndicator, 0xFFA31A, 0.5f,
               1);
  // A second pair in the same group, so that front and rear indicators are shown and hidden
  // together.
  AddFlarePair(*groups.indicators, lamps.frontIndicator, 0xFFA31A, 0.5f, 1);
  // The tail lights are left out of this list and so are not hidden here.
  for (const auto& group : {groups.headlights, groups.brakelights, groups.reverselights, groups.indicators})
    Hide(group);
}

// Steps back from the eye along the tilted view, so that a rig hung kAnchorSetBack ahead lands
// exactly on it. With 3 m and 6 degrees, the anchor lies about 2.98 m behind the eye and 0.31 m
// above it.
Object& AddCameraAnchor(Object& parent, std::string name, Vec3 eye) {
  const Quat tilt = FromEuler({6, 0, 0});
  return parent.AddChild(std::move(name))
      .SetLocalPosition(eye - tilt * kForward * kAnchorSetBack)
      .SetLocalRotation(tilt);
}

// FitRunningGear must come first: it supplies the chassis and the wheel transforms on which the
// rest hangs. The body's parts go below the chassis and move with it, while the shadow and these
// camera points hang on the root.
Vexa_CarControllerV30& WireDrivable(Object& root, const StockCar& stock,
                                    const std::shared_ptr<Material>& paint) {
  const auto model = LoadCarModel(stock.carID);
  root.tag = "Player";
  Vexa_CarControllerV30& car = FitRunningGear(root, *model, stock.weight, stock.rearWeight);
  Object& parts = car.chassis->AddChild("Parts");
  ShowBody(parts, stock.carID, paint);
  AddFlares(root, parts, model->lamps);
  // Front left, front right, rear left, rear right: the order that AddAnchors relies on for
  // mirroring.
  const FourWheels hubs{car.FrontLeftWheelTransform, car.FrontRightWheelTransform, car.RearLeftWheelTransform,
                        car.RearRightWheelTransform};
  for (const auto& anchor : AddAnchors(root, parts, hubs, stock.carID).wheelPositions)
    anchor->Find("Caliper")->tag = "caliper";

  auto& keeper = root.Add<CarKeeper>();
  keeper.bodyID = stock.carID;
  keeper.wheelTransforms = hubs[0]->Parent();
  keeper.shadowProjector = root.AddChild("Shadow");
  WireCarShadow(*keeper.shadowProjector, stock.carID);
  keeper.shadowProjector->Add<Vexa_ShadowRotConst30>();

  // The camera looks a metre above this point, which is a little under the roof.
  root.AddChild("c").SetLocalPosition(kUp * std::max(model->collider.max.y - 1.3f, 0.05f));
  root.AddChild("HoodCamera").SetLocalPosition(model->hoodEye).Add<Vexa_HoodCamera30>();
  // Index 2 is the rear left wheel; the camera sits 0.6 m outside its centre and 0.25 m above it.
  root.AddChild("WheelCamera")
      .SetLocalPosition(model->wheelCentres[2] + Vec3(-0.6f, 0.25f, 0))
      .Add<Vexa_WheelCamera30>();
  auto& view = root.Add<Vexa_CameraConfig30>();
  view.automatic = false;  // The camera reads it while the scene is still being wired.
  view.distance = 2;
  view.height = 1.5f;
  return car;
}

}  // namespace

// A null paint leaves the panels in the shared materials, so that changes to those show on this
// car. The chassis starts stockSuspensionHeight / 2 / 1.7 below its origin, about 35 mm for the
// stock 0.12.
void WireCareerCar(Object& root, const StockCar& stock) {
  Vexa_CarControllerV30& car = WireDrivable(root, stock, nullptr);
  // The assembly raises the body by as much.
  car.chassis->SetLocalPosition(-kUp * (stock.stockSuspensionHeight / 2 / 1.7f));
  root.Add<StockCarProperties>(stock);
  root.Add<MeshShadowEditor>().callManually = true;
  root.Add<CarCollision>();

  const auto model = LoadCarModel(stock.carID);
  // WireDrivable has added this component already.
  CarKeeper& keeper = *root.Get<CarKeeper>();
  // The hood view is fixed to the root, the driver's view to the chassis, so only the latter
  // follows the body as it moves on its springs.
  keeper.hoodCameraTransform = AddCameraAnchor(root, "HoodAnchor", model->hoodEye);
  keeper.insideCameraTransform = AddCameraAnchor(*car.chassis, "InsideAnchor", model->driverEye);
  keeper.updateEnginePitch = true;
  // Faster cars start at a higher pitch: a top speed of 325 lies halfway between 290 and 360 and
  // gives 1.75. Each level adds 0.015, so level 20 of that car reaches 2.05.
  const float stockPitch = Lerp(1.6f, 1.9f, InverseLerp(290, 360, stock.stockTopSpeed));
  for (int level = 0; level < kEngineLevels; ++level)
    keeper.enginePitch.push_back(stockPitch + 0.015f * level);
}

// Plain objects at the wheel centres stand in for the running gear's hubs, which lets AddAnchors
// serve this car unchanged.
void WireShowCar(Object& root, const StockCar& stock) {
  Object& parts = root.AddChild("Parts");
  ShowBody(parts, stock.carID);
  FourWheels hubs;
  for (size_t i = 0; i < hubs.size(); ++i) {
    hubs[i] = parts.AddChild("Hub").SetLocalPosition(LoadCarModel(stock.carID)->wheelCentres[i]);
  }
  AddAnchors(root, parts, hubs, stock.carID);
  root.Add<MeshShadowEditor>().callManually = true;
}

void WireCarShadow(Object& root, std::string_view id) {
  // Turned by 90 degrees, the projector looks straight down and its vertical axis lies along the
  // car. orthographicSize is half the patch's length and aspect is width over length: a car of 4.5
  // by 1.9 m gets 2.7 and 2.8 / 5.4, about 0.52. With the projector 0.16 m up and a far clip of
  // 1.2, the shadow reaches 1.04 m below the car's origin.
  const Bounds& box = LoadCarModel(id)->collider;
  auto& patch =
      root.SetLocalPosition({0, kShadowHeight, box.Centre().z}).SetLocalEuler({90, 0, 0}).Add<Projector>();
  patch.material = Shared("shadow");
  patch.orthographicSize = (box.Size().z + kShadowSpread) / 2;
  patch.aspect = (box.Size().x + kShadowSpread) / (box.Size().z + kShadowSpread);
  patch.farClip = 1.2f;
}

Vexa_CarControllerV30& WireStandaloneCar(Object& root, const StockCar& stock,
                                         const std::shared_ptr<Material>& paint) {
  Vexa_CarControllerV30& car = WireDrivable(root, stock, paint);
  car.standsAlone = true;
  // The wheels are fitted before the loop below, so that it also finds the renderers of the new
  // rims.
  const FourWheels& anchors = root.Get<PartKeeperSimple>()->wheelPositions;
  for (const auto& rim : FitRims(anchors, stock.stockRimID, stock.stockTireSizeID)) rim->name = "Rim";
  FitTires(anchors, "Standard", stock.stockTireSizeID);
  FitCalipers(car);
  // The shared materials hold whatever the career's car was last given.
  for (MeshRenderer* part : root.GetAllInChildren<MeshRenderer>()) {
    // Replaces a material only where the part still uses the shared one, compared by pointer. Each
    // such part gets a new object, so later changes to the shared material no longer reach this
    // car.
    const auto restore = [&](const char* shared, Material factory) {
      if (part->material == Shared(shared)) part->material = std::make_shared<Material>(std::move(factory));
    };
    restore("rim", car_material::Rim());
    restore("caliper", car_material::Caliper());
    restore("carpaint_windows", car_material::Glass());
    restore("carpaint_windows_sideback", car_material::Glass());
  }
  return car;
}

}  // namespace kb
