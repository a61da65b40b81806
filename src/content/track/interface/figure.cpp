// The test driver: a jointed figure who walks about the track, and sits at the wheel.
#include "art/car/car_model.h"
#include "art/shapes.h"
#include "art/track/figure_model.h"
#include "content/common/interface_sounds.h"
#include "content/hud/driving_controls.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "content/track/interface/parts.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/assembly/part_keeper_simple.h"
#include "vehicle/camera/camera_mounts.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/demo/character_controller.h"
#include "vehicle/demo/enter_exit.h"
#include "vehicle/demo/walker.h"

namespace kb::track {
namespace {

/// Limbs are left, then right. A positive pitch swings one backwards.
struct Joints {
  Object *torso, *head;
  // Thighs and shins stay null for a figure without legs. Stride turns all the limbs, so it needs
  // legs; Sit touches only the head and the arms.
  std::array<Object*, 2> arms, forearms, thighs, shins;
};

/// Its origin is at the hips.
Joints AddFigure(Object& parent, bool withLegs) {
  Resources& resources = World::Current().resources;
  const auto material = resources.LoadOrMake<Material>(
      "Figure/Material", [] { return std::make_shared<Material>(Glossy(kWhite, 0.4f)); });
  const auto part = [&](Object& above, const std::string& name, MeshData (*make)(), Vec3 joint) {
    const auto mesh =
        resources.LoadOrMake<Mesh>("Figure/" + name, [make] { return std::make_shared<Mesh>(make()); });
    Object& object = above.AddChild(name).SetLocalPosition(joint);
    object.Add<MeshRenderer>(mesh, material).castsShadows = withLegs;
    return &object;
  };
  Joints joints{};
  joints.torso = part(parent, "Torso", figure::Torso, Vec3(0));
  joints.head = part(*joints.torso, "Head", figure::Head, figure::kNeck);
  for (const int side : {0, 1}) {
    // The left side flips x, so shoulder and hip are stored for the right. Elbow and knee need no
    // flip, being placed within a limb that is already on its side.
    const Vec3 mirror(side == 0 ? -1 : 1, 1, 1);
    joints.arms[side] = part(*joints.torso, "Arm", figure::UpperArm, figure::kShoulder * mirror);
    joints.forearms[side] = part(*joints.arms[side], "Forearm", figure::Forearm, figure::kElbow);
    if (!withLegs) continue;
    joints.thighs[side] = part(*joints.torso, "Thigh", figure::Thigh, figure::kHip * mirror);
    joints.shins[side] = part(*joints.thighs[side], "Shin", figure::Shin, figure::kKnee);
  }
  return joints;
}

/// `phase` is in radians, and `pace` from -1 to 1.
void Stride(const Joints& joints, float phase, float pace) {
  // Bobbing and bending depend on how hard the figure steps, not on which way, so that knees and
  // elbows fold the same way when it walks backwards. At pace 0 the phase drops out, and it stands
  // still with its arms slightly out.
  const float effort = std::abs(pace);
  joints.torso->SetLocalPosition(kUp * (0.05f * effort * std::abs(std::sin(phase))))
      .SetLocalEuler({8 * pace, 0, 0});
  for (const int side : {0, 1}) {
    // Half a cycle separates the legs. The arm's sine has the opposite sign to the thigh's, so
    // each arm swings against the leg on its side.
    const float step = phase + side * kPi, outwards = side == 0 ? -6 : 6;
    // At pace 1 a thigh goes from 42 - 12 = 30 degrees backwards to 54 forwards, measured from the
    // torso.
    joints.thighs[side]->SetLocalEuler({42 * pace * std::sin(step) - 12 * effort, 0, 0});
    // 1 - cos runs from 0 to 2, so at full pace the knee bends by 0 to 76 degrees, and never the
    // wrong way.
    joints.shins[side]->SetLocalEuler({38 * effort * (1 - std::cos(step + 0.6f)), 0, 0});
    joints.arms[side]->SetLocalEuler({-40 * pace * std::sin(step), 0, outwards});
    joints.forearms[side]->SetLocalEuler({-14 - 60 * effort, 0, 0});
  }
}

void WireWalker(Object& root, Walker& walker) {
  constexpr Seconds kStrideTime = 0.62f;
  constexpr float kRadius = 0.3f, kHeight = 1.7f;  // m
  root.Add<RigidBody>().mass = 80;
  root.Get<RigidBody>()->lockRotation = {true, false, true};
  root.Add<CapsuleCollider>(kRadius, kHeight, kUp * kHeight / 2.0f).material =
      std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Boots", 0, 0});

  const Joints joints = AddFigure(root.AddChild("Hips").SetLocalPosition(kUp * figure::kHipHeight), true);
  auto& animator = root.Add<Animator>();
  // The joints are copied because the local is gone when the pose runs. A full stride takes 0.62
  // s, so 0.31 s gives a phase of pi, and the state lasts exactly one cycle so that its end meets
  // its start.
  const auto pose = [joints, &animator](Seconds time) {
    Stride(joints, 2 * kPi * time / kStrideTime, animator.GetFloat(Walker::kPaceParameter));
  };
  animator.states = {{"Stride", kStrideTime, true, pose, {}}};
  walker.animator = animator;

  // The eye hangs 3 m behind the boom, so turning the boom swings the camera round the head and
  // keeps its distance.
  walker.cameraBoom = root.AddChild("Boom").SetLocalPosition({0, 1.45f, 0}).SetLocalEuler({11, 0, 0});
  Object& eye = walker.cameraBoom->AddChild("Camera").SetLocalPosition(-kForward * 3.0f);
  eye.Add<Camera>().fieldOfView = 55;
  eye.Add<AudioListener>();
}

kit::Node<Button> WalkButton(KeyRole key) {
  return hud::Arrow(KeyRole::kLeft).Set(&Control::keys, {{.role = key}}).With([key](Button& face) {
    face.Owner().Find("Icon")->Get<Label>()->text = key == KeyRole::kGas ? icons::kUp : icons::kDown;
  });
}

kit::Element WalkingScreen(TrackVisit& visit, Walker& walker) {
  auto getIn = Clicking(kit::PrimaryButton("Get in", icons::kCar), "Vexa_EnterExitPlayer30.Enter",
                        Calling(visit.figure, &Vexa_EnterExitPlayer30::Enter));
  return kit::Screen(
             "Walking",
             {hud::ArrowPair(WithAxis(hud::Arrow(KeyRole::kLeft), "turnLeft", walker.left),
                             WithAxis(hud::Arrow(KeyRole::kRight), "turnRight", walker.right)),
              kit::Column({WithAxis(WalkButton(KeyRole::kGas).Name("Walk"), "walk", walker.forward),
                           WithAxis(WalkButton(KeyRole::kBrake).Name("StepBack"), "stepBack", walker.back)})
                  .At(anchor::kBottomRight),
              getIn.Height(88)
                  .Children({KeyHint(Vexa_Settings30::Instance().enterExitVehicleKB)})
                  .At(anchor::kBottomRight, {-156, 170})
                  .PopIn()
                  .Bind(visit.screens.getIn),
              kit::Chip({kit::Icon(icons::kWalk), kit::Text("Walk up to a car and face it to get in")})
                  .At(anchor::kTop),
              kit::Text("", theme::kHeading)
                  .Set(&Label::shadow, true)
                  .At(anchor::kTop, {0, -96})
                  .Bind(visit.screens.prompt),
              Clicking(kit::BackButton(), "TrackVisit.BackToGarage",
                       Calling(Ref(&visit), &TrackVisit::BackToGarage))})
      .Hidden()
      .Bind(visit.screens.walking);
}

class Occupancy : public Component {
 public:
  Ref<Object> figure, driver, marker;

  void OnFrame() override {
    // Read from the scene on each frame, so nothing has to report getting in or out.
    Show(driver, figure->IsWithin(Owner()));
    Show(marker, figure->Active());
  }
};

void Sit(const Joints& joints, const Animator& animator) {
  const float steering = animator.GetFloat("Steering");
  const bool alarmed = animator.GetBool("Danger"), shifting = animator.GetBool("ShiftingGear");
  const auto ease = [](Object* joint, Vec3 angles) {
    // Covers a share of the remaining angle, 12 * delta: a fifth at 60 frames a second. The clamp
    // makes a frame longer than 1/12 s land on the target, not beyond it.
    joint->SetLocalRotation(
        glm::slerp(joint->LocalRotation(), FromEuler(angles), Clamp01(12 * Time().delta)));
  };
  ease(joints.head, {alarmed ? 25 : 0, animator.GetBool("Reversing") ? 110 : 25 * steering, 0});
  // At a steering of 1 the left arm is at -65 degrees and the right at -35, so the hands move
  // against each other. A gear change takes only the right hand away.
  ease(joints.arms[0], {-50 - 15 * steering, 10, 0});
  ease(joints.arms[1], {shifting ? -20 : -50 + 15 * steering, shifting ? 25 : -10, 0});
  for (Object* forearm : joints.forearms) ease(forearm, {alarmed ? -100 : -40, 0, 0});
}

Object& AddDriver(Vexa_CarControllerV30& car, Vec3 eye) {
  constexpr float kScale = 0.72f;  // The cabins are lower than life.
  Object& driver = car.Owner().Get<PartKeeperSimple>()->partsParentPosition->AddChild("Driver");
  // Subtracting the scaled eye offset puts the figure's eyes, not its hips, at `eye`. Without
  // kScale here they would come out too low.
  driver.SetLocalPosition(eye - figure::kEyes * kScale).SetLocalScale(Vec3(kScale));
  auto& animator = driver.Add<Animator>();
  // AddFigure runs once, as the closure is made. The pose ignores the state's time, since Sit
  // moves by the frame's own delta.
  animator.states = {{"Sit",
                      0,
                      true,
                      [joints = AddFigure(driver, false), &animator](Seconds) { Sit(joints, animator); },
                      {}}};

  auto& feed = car.Owner().Add<Vexa_CharacterController30>();
  feed.animator = animator;
  // These strings have to match the ones that Sit reads from the same animator.
  feed.driverSteeringParameter = "Steering";
  feed.driverShiftingGearParameter = "ShiftingGear";
  feed.driverDangerParameter = "Danger";
  feed.driverReversingParameter = "Reversing";
  return driver;
}

Object& AddMarker(Object& car, float roofHeight) {
  Model pointer;
  pointer.Add("Pointer", shape::Faceted(shape::Lathe({{0, 0}, {0.3f, 0.45f}, {0, 0.62f}}, 4)),
              Glossy(theme::kAmber, 0.7f), Shadow::kNone);
  Object& marker = car.AddChild("Marker").SetLocalPosition(kUp * (roofHeight + 0.5f));
  pointer.ShowOn(marker);
  marker.Add<GRCamRotate30>();
  return marker;
}

}  // namespace

void BuildFigure(TrackVisit& visit) {
  Object& root = NewObject("Figure");
  // Off before anything is added, so that its camera, listener and body do nothing until it steps
  // out of a car.
  root.SetActive(false);
  auto& walker = root.Add<Walker>();
  WireWalker(root, walker);
  auto& player = root.Add<Vexa_EnterExitPlayer30>();
  player.playerType = Vexa_EnterExitPlayer30::PlayerType::TPS;
  player.rootOfPlayer = root;
  player.rayHeight = 0.55f;  // The lowest hood is under a metre high.
  player.maxRayDistance = 3;
  // Has to come before WalkingScreen, whose "Get in" button calls this player.
  visit.figure = player;
  WalkingScreen(visit, walker).Build();
}

void Outfit(Vexa_CarControllerV30& car, Object& figure) {
  // The car needs its CarKeeper and PartKeeperSimple by now: the first names the model that gives
  // the eye and the roof, the second holds the driver.
  const auto model = LoadCarModel(car.Owner().Get<CarKeeper>()->bodyID);
  auto& occupancy = car.Owner().Add<Occupancy>();
  occupancy.figure = figure;
  occupancy.driver = AddDriver(car, model->driverEye);
  occupancy.marker = AddMarker(car.Owner(), model->collider.max.y);
}

}  // namespace kb::track
