/*
 * Builds the room with its moving props, a sky and two lamps for the cars, and a camera that can
 * be turned round the car by touch, and hands out the parts in a Workshop. The camera hangs from a
 * chain of objects: the orbit component sits on the pivot at the car, and the camera stands back
 * from it as a grandchild. WorkshopFraming shifts the camera inside that chain on every frame, so
 * orbiting and framing do not overwrite each other. The press area is built last, because it feeds
 * touches to the orbit.
 */
#include "content/garage/workshop.h"

#include "art/garage/workshop_model.h"
#include "art/garage/workshop_props.h"
#include "art/garage/workshop_textures.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "content/scenery/stage.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "garage/decor/decor.h"

namespace kb::garage {
namespace {

// The pivot stands here, 0.55 above the floor at y = 0, so that the view turns about the body of
// the car and not about the ground under it.
constexpr Vec3 kFocus{0, 0.55f, 0};
constexpr Vec3 kFirstView{9, 246, 0};  // The car's right front corner, before the workbench.
constexpr float kCameraDistance = 6.9f;

struct DressedRoom {
  Model model;
  std::vector<Mat4> fans, liftedCars, balancedWheels, standingWheels;
  std::shared_ptr<Mesh> wheel;
};

// Unlit, because the light is already painted into the picture and lamps would light it a second
// time.
std::shared_ptr<Material> Prelit(Bitmap picture) {
  auto material = std::make_shared<Material>(Textured(std::move(picture)));
  material->unlit = true;
  return material;
}

std::shared_ptr<DressedRoom> DressRoom() {
  workshop::Room room = workshop::MakeRoom();
  auto dressed =
      std::make_shared<DressedRoom>(DressedRoom{{},
                                                room.fans,
                                                room.liftedCars,
                                                room.balancedWheels,
                                                room.standingWheels,
                                                std::make_shared<Mesh>(workshop::MakeShowWheel())});
  // Moves the mesh out of the room, so each one can be added just once. No shadows are cast, as
  // the room brings its own as a mesh.
  const auto add = [&](const char* name, MeshData& mesh, std::shared_ptr<Material> material) {
    dressed->model.Add(name, std::make_shared<Mesh>(std::move(mesh)), std::move(material), Shadow::kNone);
  };
  const auto plain = std::make_shared<Material>(Unlit()), bricks = Prelit(workshop::MakeBricks()),
             pictures = Prelit(workshop::MakeWallPictures());
  for (workshop::Side& side : room.sides) {
    add("Bricks", side.bricks, bricks);
    add("Furniture", side.furniture, plain);
    add("Pictures", side.pictures, pictures);
  }
  add("Floor", room.floor, Prelit(workshop::MakeConcrete()));
  add("Bay", room.bay, plain);
  add("Shadows", room.shadows, std::make_shared<Material>(Unlit(Blend::kAlpha)));
  add("Glow", room.glow, std::make_shared<Material>(Unlit(Blend::kAdditive)));
  return dressed;
}

// Takes the position and rotation out of the matrix and drops the rest. The cast to a quaternion
// expects a pure rotation, so a place with scale in it would come out turned wrongly.
Object& PlaceAt(Object& parent, const char* name, const Mat4& place) {
  return parent.AddChild(name).SetPose(place[3], glm::quat_cast(place));
}

/// A wheel spinning on the balancer, and one turning on its stand.
void BuildWheels(Object& root, const DressedRoom& room) {
  constexpr float kBalancerSpeed = 900;  // Degrees a second, of which the wheel makes seven tenths.
  const auto material = std::make_shared<Material>(Unlit());
  for (const Mat4& place : room.balancedWheels) {
    Object& wheel = PlaceAt(root, "BalancedWheel", place);
    wheel.Add<MeshRenderer>(room.wheel, material);
    auto& body = wheel.Add<RigidBody>();
    // Kinematic, so that gravity does not pull the wheel off the balancer.
    body.isKinematic = true;
    auto& spin = wheel.Add<RigidbodyRotator>();
    spin.rb = body;
    spin.velocity = {kBalancerSpeed, 0, 0};
  }
  for (const Mat4& place : room.standingWheels) {
    Object& wheel = PlaceAt(root, "WheelOnShow", place);
    wheel.Add<MeshRenderer>(room.wheel, material);
    wheel.Add<Rotate>().ball = true;
  }
}

void BuildRoom() {
  constexpr float kFanSpeed = 140;  // Degrees a second.
  const auto room = World::Current().resources.LoadArt<DressedRoom>("Models/Workshop", DressRoom);
  Object& root = NewObject("Workshop");
  room->model.ShowOn(root);
  // The slab is 1 thick and its centre lies half of that down, so it reaches from y = -1 to y = 0
  // and its top is level with the floor.
  root.Add<BoxCollider>(Vec3(workshop::kRoomSize.x, 1, workshop::kRoomSize.z), -kUp / 2.f);
  for (const Mat4& place : room->liftedCars)
    BuildDisplayCar("100", {.paint = Color::Hex(0xE9EDF4)}).SetParent(&PlaceAt(root, "Repair", place), false);
  for (const Mat4& place : room->fans) {
    Object& fan = PlaceAt(root, "Fan", place);
    fan.Add<MeshRenderer>(std::make_shared<Mesh>(workshop::MakeFanBlades()),
                          std::make_shared<Material>(Matt()));
    auto& turning = fan.Add<RotateObject>();
    // Splits the speed by the way the fan faces: facing along x it gets 140 and 0, at 45 degrees
    // between the axes about 99 and 99. The y part is left out, so a fan that faced straight up
    // would stand still.
    turning.rot_speed_x = kFanSpeed * fan.Forward().x;
    turning.rot_speed_z = kFanSpeed * fan.Forward().z;
  }
  BuildWheels(root, *room);
}

/// The room has its light worked in: this is for the cars.
Sky& BuildSky() {
  Sky& sky = BuildStageSky(12, 70);
  sky.cloudCover = 0;
  sky.sunStrength = 0.8f;
  // Over two corners of the bay, so that some highlight runs along the paint from every side.
  for (const Vec3& place : {Vec3(4.5f, 2.6f, -2.5f), Vec3(-3.5f, 3, 4.5f)}) {
    auto& lamp = NewObject("Lamp").SetPosition(place).Add<Light>();
    lamp.color = Color::Hex(0xFFE9CC);
    lamp.intensity = 0.6f;
    lamp.range = 10;
  }
  return sky;
}

Object& BuildPressArea(Ref<CameraRotateAroundObject> orbit) {
  constexpr int kUnderAll = -1;
  Ref<Object> area;
  // One handler serves both the first touch and the drag, so the orbit learns where the finger
  // landed before it moves.
  const auto follow = Calling(orbit, &CameraRotateAroundObject::Follow);
  auto touch = kit::TouchArea()
                   .Name("Orbit")
                   .Bind(area)
                   .On(&Control::onPointerDown, "CameraRotateAroundObject.Follow", follow)
                   .On(&Control::onDrag, "CameraRotateAroundObject.Follow", follow)
                   .With([orbit](Control& control) {
                     auto& button = control.Owner().Add<CameraRotateButton>();
                     button.pivot = orbit;
                     control.onPress.Add("CameraRotateButton.OnPress",
                                         Calling(Ref(&button), &CameraRotateButton::OnPress));
                   });
  // Build fills `area`, so the handle may be dereferenced only after this. The low layer leaves
  // touches on other controls to those controls.
  kit::Screen("Turning", {touch}, kUnderAll).Build();
  return *area;
}

}  // namespace

void WorkshopFraming::OnFrame() {
  constexpr Seconds kMoveTime = 0.35f;
  constexpr float kFocalLength = 1050, kAsideFocalLength = 960;  // Interface units.
  constexpr float kShift = 1.7f;                                 // Metres.
  // With no panels listed this is false, and the car stays in the middle.
  const bool covered =
      std::ranges::any_of(sidePanels, [](const Ref<Object>& panel) { return panel->Active(); });
  // A full move takes 0.35 seconds: at 60 frames a second a step is about 0.048, so 21 frames.
  // `aside` itself stays linear and is eased only where it is read, so a panel that closes halfway
  // turns the move round without a jump.
  aside = MoveTowards(aside, covered ? 1 : 0, Time().realDelta / kMoveTime);
  const float share = Eased(Ease::kInOut, aside);
  // Moving the camera to its right makes the car appear further left, clear of the panels.
  Owner().SetLocalPosition({kShift * share, 0, -kCameraDistance});

  const Interface& interface = Service<Interface>();
  const float height = interface.ScreenSize().y / interface.PixelsPerUnit();
  // The angle is worked out from the height in interface units, so the car covers the same number
  // of units on any screen. A height of 720 gives 2 * atan(360 / 1050), about 37.9 degrees, and
  // with a panel open 2 * atan(360 / 960), about 41.1, which shows the car smaller.
  Owner().Get<Camera>()->fieldOfView =
      glm::degrees(2 * std::atan(height / 2 / Lerp(kFocalLength, kAsideFocalLength, share)));
}

Workshop BuildWorkshop() {
  BuildRoom();
  Workshop built{.carPosition = NewObject("CarPosition"), .sky = BuildSky()};
  Object& pivot = NewObject("CameraPivot").SetPose(kFocus, FromEuler(kFirstView));
  built.orbit = pivot.Add<CameraRotateAroundObject>();
  built.screenRatioPivot = pivot.AddChild("ScreenRatioPivot");
  Object& eye = built.screenRatioPivot->AddChild("Camera");
  // The camera has to be on the object before WorkshopFraming is added, since that component's
  // OnCreate runs OnFrame, which dereferences the camera.
  built.camera = eye.Add<Camera>();
  built.camera->background = Background::kColor;
  built.camera->nearClip = 0.5f;
  built.camera->farClip = 200;
  built.framing = eye.Add<WorkshopFraming>();
  built.pressArea = BuildPressArea(built.orbit);
  return built;
}

}  // namespace kb::garage
