/*
 * Fits rims, tyres, body kit, lamps, calipers, underglow and springs to a car made from a
 * template. TheManager::InstantiateBodyParts runs these steps on the current car and branches for
 * the menu, which needs no lights, calipers or suspension. Wheels are handled by index, and the
 * anchors and WheelsOf share one order, so an index means the same wheel in both. SetSuspension
 * later moves the wheels from the stock positions recorded after assembly.
 */
#include "vehicle/assembly/body_parts.h"

#include <fmt/format.h>

#include "core/the_manager.h"
#include "engine/render/light.h"
#include "engine/render/projector.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/assembly/part_keeper_simple.h"
#include "vehicle/assembly/tree_editors.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/shadow_rot_const.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr int kCarPartsLayer = 9;
constexpr float kDamper = 3000;            // N s/m
constexpr float kUnderglowSpread = 1.15f;  // Its size over the shadow's.

// Holds only for the order of FourWheels, where 0 and 2 are the left wheels.
bool IsLeft(size_t wheel) { return wheel % 2 == 0; }

std::array<Vexa_WheelCollider30*, 4> WheelsOf(const Vexa_CarControllerV30& car) {
  return {car.FrontLeftWheelCollider.Get(), car.FrontRightWheelCollider.Get(),
          car.RearLeftWheelCollider.Get(), car.RearRightWheelCollider.Get()};
}

FourWheels FitOnEach(const FourWheels& anchors, const std::string& path, Vec3 scale) {
  FourWheels parts;
  for (size_t i = 0; i < parts.size(); ++i) {
    // One model serves both sides: the copies at 1 and 3 are turned by 180 degrees about y.
    parts[i] =
        Instantiate(path, {.parent = anchors[i].Get(), .rotation = FromEuler({0, IsLeft(i) ? 0 : 180, 0})});
    // If nothing was made, the empty entry stays in the array, and the other wheels are still
    // fitted.
    if (parts[i]) parts[i]->SetLocalScale(scale);
  }
  return parts;
}

// One light serves for both lamps. It takes its height and depth from the first head flare, but x
// is 0, so it sits midway across the chassis, tipped by 10 degrees. The head flares must already
// be stored in TheManager.
void FitHeadLight() {
  Object& chassis = *TheManager::vexa_controller->chassis;
  const Vec3 lamp = chassis.InverseTransformPoint(TheManager::headLensFlares->Children().front()->Position());
  const Ref<Object> light =
      Instantiate("Misc/HeadLight", {&chassis, {0, lamp.y, lamp.z}, FromEuler({10, 0, 0})});
  light->name = "HeadLight";
  TheManager::headLightsParent = light;
  TheManager::headLight = light->Get<Light>();
}

void FitCinematicPositions() {
  Object& parts = *TheManager::currentPartsPosition;
  // Only the hub's height in the parts' own space counts: a hub at -0.2 puts the camera positions
  // at 0.3.
  const float hub = parts.InverseTransformPoint(TheManager::currentWheelPositions[0]->Position()).y;
  TheManager::cinematicCameraPositionsParent =
      Instantiate("Misc/CinematicCameraPositions", {&parts, kUp * (hub + 0.5f)});
}

// Must run once for each car, since every call halves the travel again. The chassis then rises by
// the front left wheel's new travel over 1.7: a travel of 0.34 becomes 0.17 and lifts the body by
// 0.1.
void Lower(Vexa_CarControllerV30& car) {
  for (Vexa_WheelCollider30* wheel : WheelsOf(car)) wheel->wheelCollider().suspension.distance /= 2;
  const float travel = car.FrontLeftWheelCollider->wheelCollider().suspension.distance;
  car.chassis->SetLocalPosition(car.chassis->LocalPosition() + kUp * (travel / 1.7f));
}

void MatchSprings(const Vexa_CarControllerV30& car) {
  // A copy, because the loop also writes to this wheel. Each wheel keeps its own distance and
  // takes the spring and target from here.
  const Suspension first = car.FrontLeftWheelCollider->wheelCollider().suspension;
  for (Vexa_WheelCollider30* wheel : WheelsOf(car)) {
    Suspension& suspension = wheel->wheelCollider().suspension;
    suspension = {suspension.distance, first.spring, kDamper, first.target};
  }
}

}  // namespace

FourWheels FitRims(const FourWheels& anchors, std::string_view rimID, std::string_view tireSizeID) {
  const float size = TheManager::CurrentRimSize(tireSizeID);
  // Only y and z are scaled, so the rim's diameter changes and its width along the axle does not.
  // For tire size "010" the scale is {1, 1.21, 1.21}.
  return FitOnEach(anchors, fmt::format("Wheels/Rims/{}", rimID), {1, size, size});
}

FourWheels FitTires(const FourWheels& anchors, std::string_view tireType, std::string_view tireSizeID) {
  return FitOnEach(anchors, fmt::format("Wheels/Tires/{}/{}_Tire", tireType, tireSizeID), Vec3(1));
}

std::string BodyKitFolder(std::string_view carID, std::string_view kind) {
  return fmt::format("CarParts/{}/{}s/", carID, kind);
}

std::string StoredBodyPart(std::string_view carID, std::string_view kind) {
  const std::string id = Service<Prefs>().GetString(fmt::format("{}Current{}ID", carID, kind));
  // A stored id counts only if its part exists among the resources. FitBodyPart dereferences
  // whatever it instantiates, so an id with no part must not get that far.
  return World::Current().resources.Has(BodyKitFolder(carID, kind) + id) ? id : kStockPart;
}

Object& FitBodyPart(Object& parts, std::string_view carID, std::string_view kind, std::string_view id) {
  // The name marks the part by its kind, so a later fit finds the old spoiler and leaves the hood
  // alone.
  const std::string name = fmt::format("Fitted{}", kind);
  for (const auto& child : parts.Children()) {
    if (child->name == name) child->Destroy();
  }
  Object& part = *Instantiate(BodyKitFolder(carID, kind).append(id), {.parent = &parts});
  part.name = name;
  return part;
}

void WearStoredBodyKit(Object& parts, std::string_view carID) {
  for (const std::string_view kind : kBodyKitKinds)
    FitBodyPart(parts, carID, kind, StoredBodyPart(carID, kind));
}

void FitCalipers(Vexa_CarControllerV30& car) {
  const auto wheels = WheelsOf(car);
  const FourWheels& anchors = car.Owner().Get<PartKeeperSimple>()->wheelPositions;
  for (size_t i = 0; i < wheels.size(); ++i) {
    const auto caliper = std::ranges::find(anchors[i]->Children(), "caliper", &Object::tag);
    // A wheel whose anchor has no child tagged "caliper" keeps its settings.
    if (caliper == anchors[i]->Children().end()) continue;
    wheels[i]->caliper = *caliper;
    wheels[i]->caliperLeft = IsLeft(i);
    wheels[i]->uc = true;
    // The right-hand calipers are mirrored across x, so one model fits both sides.
    if (!IsLeft(i)) (*caliper)->SetLocalScale({-1, 1, 1});
  }
}

void SettleSuspension(Vexa_CarControllerV30& car) {
  Lower(car);
  // MatchSprings leaves each distance as it is, so the travel set by Lower survives.
  MatchSprings(car);
}

void FitUnderglow(CarKeeper& keeper, std::shared_ptr<Material> glow) {
  const Object& shadow = *keeper.shadowProjector;
  const Projector& patch = *shadow.Get<Projector>();
  // The glow is a sibling of the shadow, with the same rotation but 0.1 lower.
  keeper.ledProjector =
      shadow.Parent()->AddChild("LedProjector").SetPose(shadow.Position() - kUp * 0.1f, shadow.Rotation());
  keeper.ledProjector->Add<Vexa_ShadowRotConst30>();
  auto& led = keeper.ledProjector->Add<Projector>();
  led.material = std::move(glow);
  // A shadow of size 2 gives a glow of 2.3.
  led.orthographicSize = patch.orthographicSize * kUnderglowSpread;
  led.aspect = patch.aspect;
  led.farClip = patch.farClip;
}

// Needs FitUnderglow to have run, since it reads the fitted projector. Both shadow sizes are
// worked out from the glow's, which never changes here, so repeated switching does not drift. With
// a glow of 2.3 the shadow is 1.61 when on and returns to 2 when off.
void SwitchUnderglow(CarKeeper& keeper, bool on) {
  Show(keeper.ledProjector, on);
  const float glow = keeper.ledProjector->Get<Projector>()->orthographicSize;
  Projector& shadow = *keeper.shadowProjector->Get<Projector>();
  shadow.orthographicSize = on ? glow * 0.7f : glow / kUnderglowSpread;
  shadow.material->opacity = on ? 0.5f : 0.9f;
}

// The caller must already have set currentPartKeeperSimple and the current ids. The menu form also
// needs carPartsSimple, and the driving form needs vexa_controller and the head flares.
void TheManager::InstantiateBodyParts(bool menuForm) {
  currentPartsPosition = currentPartKeeperSimple->partsParentPosition;
  currentWheelPositions = currentPartKeeperSimple->wheelPositions;
  if (carKeeper && Service<Prefs>().GetInt(currentCarID + "CarLedEnabled") == 1)
    FitUnderglow(*carKeeper, carLedMat);
  rims = FitRims(currentWheelPositions, currentRimID, currentTireSizeID);
  tires = FitTires(currentWheelPositions, currentTireType, currentTireSizeID);
  WearStoredBodyKit(*currentPartsPosition, currentCarID);
  if (menuForm) {
    Instantiate("CarShadows/" + currentCarID, {.parent = &currentPartKeeperSimple->Owner()});
    // Runs after the parts are fitted, so that it reaches their renderers too, and is then
    // removed.
    auto* shadows = carPartsSimple->Get<MeshShadowEditor>();
    shadows->EditRenderers();
    shadows->Destroy();
  } else {
    FitHeadLight();
    FitCinematicPositions();
    FitCalipers(*vexa_controller);
    SettleSuspension(*vexa_controller);
  }
  // The true keeps the component from acting by itself. The explicit call comes last so that
  // everything hung below the parts position gets the layer.
  currentPartsPosition->Add<LayerEditor>(kCarPartsLayer, true).EditLayers();
  carInstantiated = true;
}

void TheManager::SetSuspension(Degrees camberValue, float heightValue) {
  if (!Wired(vexa_controller)) return;
  const auto wheels = WheelsOf(*vexa_controller);
  for (size_t i = 0; i < wheels.size(); ++i) {
    // x is the right-hand position, negated for left wheels. It starts from the recorded stock
    // value, so repeated calls do not add up. A camber of -4 shifts the front by -0.01 and the
    // rear by -0.02.
    const float x = i < 2 ? stockFrontPositionX + camberValue / 400 : stockRearPositionX + camberValue / 200;
    const Vec3 place = wheels[i]->Owner().LocalPosition();
    wheels[i]->Owner().SetLocalPosition({IsLeft(i) ? -x : x, place.y, place.z});
    wheels[i]->camber = camberValue;
    wheels[i]->wheelCollider().suspension.distance = heightValue;
  }
}

float TheManager::CurrentRimSize(std::string_view tireSizeID) {
  constexpr std::pair<std::string_view, float> kSizes[]{{"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f},
                                                        {"050", 0.9f},  {"060", 0.8f},  {"070", 0.75f}};
  for (const auto& [id, size] : kSizes) {
    if (id == tireSizeID) return size;
  }
  // Any id outside the table, such as "040", leaves the rim at its own size.
  return 1;
}

}  // namespace kb
