/*
 * Builds the object trees of the player's car and of the traffic. Shapes and distances are given
 * in metres and brought to scene units by kUnitsPerMetre, either through the scale of a parent or
 * by multiplying. BuildPlayerCar first copies the driving figures into the PlayerController and
 * then hangs cockpit, camera, sounds and collision on it, an order that matters because the last
 * two read the speeds back. Traffic cars carry a tagged trigger at the rear, under the tag that
 * PlayerVehicleCollision defines.
 */
#include "content/race/race_cars.h"

#include "art/race/cockpit.h"
#include "art/race/map_plan.h"
#include "art/shapes.h"
#include "art/textures.h"
#include "content/common/interface_sounds.h"
#include "content/scenery/model.h"
#include "content/scenery/simple_car.h"
#include "core/record/data_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/theme.h"
#include "race/car/crash.h"
#include "race/effects/speed_rush.h"
#include "race/effects/traffic_entrance.h"
#include "race/road/route.h"

namespace kb::race {
namespace {

// Metres.
constexpr Vec3 kCarSize{1.7f, 1.4f, 4.4f};
constexpr Vec3 kStart{kLaneWidth / 2, 0, 10};
constexpr float kNearClip = 0.3f;
// Lies beyond the 380 m at which the map's fog ends, so that the road fades out before it is cut
// off.
constexpr float kFarClip = 420;

// The camera sits a little behind the driver's eye and looks down, so that the whole wheel shows above the
// banner at the bottom of the screen.
constexpr Vec3 kBehindEye{0, 0, -0.25f};
constexpr Degrees kLookDown = 11;
constexpr float kRearShare = 0.6f;  // Of a traffic car's length, the part that can be hit.

// Which way a part's up axis points: away from the driver or towards him. The same turn about that
// axis looks clockwise in one case and anticlockwise in the other.
enum class Spindle { kIntoDial, kAtDriver };

/// An object whose up axis is the part's spindle, and which carries the part.
Object& AddTurningPart(Object& body, std::string name, const Mount& mount, Spindle points, MeshData mesh,
                       Material material) {
  const Quat lean = FromEuler({mount.lean, 0, 0});
  // Turns the up axis to point along the car, forwards or backwards. The lean is applied outside
  // it, so the spindle tilts with the dial or the wheel.
  const Quat spindle = LookRotation(kUp, points == Spindle::kIntoDial ? kForward : -kForward);
  // Three objects share the work: the mount holds place and tilt, the part starts with no rotation
  // of its own, and the model hangs below. Whoever turns the part can therefore set its rotation
  // about its up axis without knowing how it is mounted.
  Object& part =
      body.AddChild("Mount").SetLocalPosition(mount.position).SetLocalRotation(lean * spindle).AddChild(name);
  Model model;
  model.Add(std::move(name), std::move(mesh), std::move(material), Shadow::kNone);
  // Undoes the spindle's turn for the mesh alone. Lean, spindle and inverse spindle leave just the
  // lean, so a mesh made in the cockpit's axes stands upright.
  model.ShowOn(part.AddChild("Model").SetLocalRotation(glm::inverse(spindle)));
  return part;
}

// Takes the needle by reference and lets it be copied, because both dials are made from the same
// mesh.
Gauge& AddGauge(Object& body, const Mount& mount, const MeshData& needle, float redFrom) {
  auto& gauge = body.Add<Gauge>();
  gauge.max = redFrom;
  gauge.needleTranform = AddTurningPart(body, "Needle", mount, Spindle::kIntoDial, needle, Unlit());
  return gauge;
}

void BuildCockpit(PlayerController& car, Color paint) {
  constexpr float kSpeedRedZone = 130, kRevolutionRedZone = 42;
  // The cockpit is made with the gauges' own half sweep, so that its dials agree with the angles
  // through which the needles turn.
  Cockpit cockpit = MakeCockpit(theme::kAmber, Gauge::kHalfSweep);
  Object& body = car.Owner().AddChild("Cockpit");
  // The body's origin is the driver's eye. Its scale lets the meshes and mounts below stay in
  // metres.
  body.SetLocalPosition(Cockpit::kEye * kUnitsPerMetre).SetLocalScale(Vec3(kUnitsPerMetre));
  Model model;
  model.Add("Bonnet", std::move(cockpit.bonnet), Glossy(paint, 0.35f), Shadow::kNone);
  model.Add("Trim", std::move(cockpit.trim), Matt(), Shadow::kNone);
  model.Add("Lights", std::move(cockpit.lights), Unlit(), Shadow::kNone);
  model.ShowOn(body);

  car.visualBody = body;
  car.steeringWheel = AddTurningPart(body, "SteeringWheel", Cockpit::kWheel, Spindle::kAtDriver,
                                     std::move(cockpit.wheel), Glossy(kWhite, 0.4f))
                          .Add<SteeringWheelRotate>();
  car.gaugeSpeed = AddGauge(body, Cockpit::kSpeedDial, cockpit.needle, kSpeedRedZone);
  car.gaugeRPM = AddGauge(body, Cockpit::kRevolutionDial, cockpit.needle, kRevolutionRedZone);
}

void BuildCamera(PlayerController& car) {
  Object& eye = car.Owner().AddChild("Camera");
  // The camera hangs on the car, beside the cockpit, so moving the cockpit's body does not move
  // the view. It does not inherit the cockpit's scale either, hence the multiplication.
  eye.SetLocalPosition((Cockpit::kEye + kBehindEye) * kUnitsPerMetre).SetLocalEuler({kLookDown, 0, 0});
  eye.Add<AudioListener>();
  car.camera = eye.Add<Camera>();
  car.camera->nearClip = kNearClip * kUnitsPerMetre;
  car.camera->farClip = kFarClip * kUnitsPerMetre;

  auto& rush = eye.Add<SpeedRush>();
  rush.car = car;
  // Starts at volume 0 but loops from the moment it is enabled, so SpeedRush has a running sound
  // whose volume it can raise.
  rush.wind = AddEffect(eye, "Wind", 0);
  rush.wind->loop = rush.wind->playOnEnable = true;
}

void BuildSounds(PlayerController& car) {
  Object& object = car.Owner().AddChild("Sounds");
  AudioSource& engine = AddEffect(object, "EngineOn", 0.5f);
  engine.loop = true;
  car.engineSound = object.Add<EngineSound>();
  car.engineSound->audioSource = engine;
  car.engineSound->audioClip = engine.clip;
  // Copied from the controller, which must have its speeds by now; with them unset the engine
  // would get the wrong range.
  car.engineSound->minSpeed = car.minForwardSpeed;
  car.engineSound->maxSpeed = car.maxForwardSpeed;
  // The curve below rises from 0 to 1 with three sudden drops: 0.6 to 0.3, 0.75 to 0.48 and 0.88
  // to 0.66.
  car.engineSound->minPitch = 0.65f;
  car.engineSound->maxPitch = 1.75f;
  // Each dip is a change of gear.
  car.engineSound->animationCurve = {{0, 0},         {0.2f, 0.6f},  {0.22f, 0.3f},  {0.44f, 0.75f},
                                     {0.46f, 0.48f}, {0.7f, 0.88f}, {0.72f, 0.66f}, {1, 1}};

  car.skidSFX = object.Add<AudioSourceVariant>();
  car.skidSFX->audioSource = AddEffect(object, "Skid", 0.35f);
  // The list of variants holds a single clip, the one its source was made with.
  car.skidSFX->clips = {car.skidSFX->audioSource->clip};
  car.sfxHitRoadBound = AddEffect(object, "Bump", 0.6f);
  car.sfxPass = AddEffect(object, "Whoosh", 1);
  car.sfxHorn = AddEffect(object, "Horn", 0.6f);
  car.sfxHorn->loop = true;
}

void BuildCollision(PlayerController& car) {
  Object& object = car.Owner();
  auto& body = object.Add<RigidBody>();
  // Kinematic: the body is moved by code, and forces and collisions do not push it.
  body.isKinematic = true;
  body.interpolate = false;
  body.longestSweep = car.maxForwardSpeed;  // Even a long frame must not jump a car.
  // The box is raised by half its height, 0.7 m, so that its underside lies level with the car's
  // origin.
  car.boxCollider = object.AddChild("Hull").Add<BoxCollider>(kCarSize * kUnitsPerMetre,
                                                             kUp * (kCarSize.y / 2 * kUnitsPerMetre));

  auto& collision = object.Add<PlayerVehicleCollision>();
  collision.playerController = car;
  collision.playerDeadCrash = object.Add<PlayerDeadCrash>();
  // Added now but left disabled, so that it does nothing while the car is still being driven.
  collision.playerDeadCrash->SetEnabled(false);
  collision.deadCrashSFX = AddEffect(object, "Crash3", 1);
  collision.softCrashSFX = AddEffect(object, "Crash1", 0.6f);
}

/// The darkness under a car, for where the sun's shadow does not reach.
void ShowContactShadow(Object& model, const Bounds& bounds) {
  // Made at the first call and then shared under this path by all the traffic cars, which differ
  // only in how they stretch it.
  const auto shadow = World::Current().resources.LoadOrMake<Model>("Models/Race/ContactShadow", [] {
    Material darkness = Textured(MakeContactShadow());
    darkness.color.a = 0.6f;
    darkness.blend = Blend::kAlpha;
    darkness.unlit = darkness.decal = true;
    auto patch = std::make_shared<Model>();
    // Lies 2 cm above the model's base, to keep it from flickering against the road.
    patch->Add("Patch", shape::Panel(kUp * 0.02f, kRight, kForward), darkness, Shadow::kNone);
    return patch;
  });
  const Vec3 size = bounds.Size();
  // The patch is centred on the bounds, as a model need not be centred on its own origin. The
  // height keeps a scale of 1, so the 2 cm gap is the same for every car.
  shadow->ShowOn(model.AddChild("Shadow")
                     .SetLocalPosition(kForward * bounds.Centre().z)
                     .SetLocalScale({size.x * 1.3f, 1, size.z * 1.2f}));
}

}  // namespace

AudioSource& AddEffect(Object& owner, std::string_view clip, float volume) {
  AudioSource& source = AddFlatSound(owner, clip, volume);
  // The setting is read once, when the source is made; changing it later does not reach this
  // source from here.
  source.SetEnabled(Data_Manager::Instance->data.sound);
  return source;
}

void BuildPlayerCar(Object& object, const RaceSetup& setup, const RaceCar& numbers) {
  // The numbers come from two places: those shared by all cars from the setup, those that set one
  // car apart from its own entry. They must all be in place before the parts below are built.
  auto& car = object.SetPosition(kStart * kUnitsPerMetre).Add<PlayerController>();
  car.scoreMultiplier = numbers.scoreMultiplier;
  car.minForwardSpeed = setup.minSpeed;
  car.maxForwardSpeed = setup.maxSpeed;
  car.gasAcceleration = numbers.gas;
  car.brakeAcceleration = setup.brake;
  car.idleAcceleration = setup.idle;
  car.maxHorizontalSpeed = numbers.steering;
  BuildCockpit(car, numbers.paint);
  BuildCamera(car);
  BuildSounds(car);
  BuildCollision(car);
}

void BuildTrafficCar(Object& car, const std::string& id, const std::vector<Color>& paints) {
  car.Add<Vehicle>();
  const Bounds bounds = SimpleCarBounds(id);
  // The car's origin rides above the road by the ride height, so the model is let down by as much.
  // That height is already in scene units and is not multiplied.
  Object& model =
      car.AddChild("Model").SetLocalPosition(-kUp * Route::kRideHeight).SetLocalScale(Vec3(kUnitsPerMetre));
  ShowSimpleCar(model, id, theme::kAmber);
  ShowContactShadow(model, bounds);
  auto& entrance = model.Add<TrafficEntrance>();
  // Looks for a part named "Paint", so the model has to be shown first and must contain one.
  entrance.paint = model.Find("Paint")->Get<MeshRenderer>();
  // A taxi is given no list of paints and so has none to change to.
  if (id != "taxi") entrance.paints = paints;

  // The box keeps 92% of the width, the full height and the rear 60% of the length, measured from
  // the back end. For a car from -2 to 2 m it is 2.4 m long, centred at -0.8, and reaches from -2
  // to 0.4.
  const Vec3 size = bounds.Size() * Vec3(0.92f, 1, kRearShare) * kUnitsPerMetre;
  // Hangs on the car and not on the scaled model, so its size is multiplied out above. As a
  // trigger it reports contact without pushing anything.
  Object& rear = car.AddChild("Rear");
  rear.tag = PlayerVehicleCollision::backContactTag;
  rear.Add<BoxCollider>(size, Vec3(0, size.y / 2, bounds.min.z * kUnitsPerMetre + size.z / 2)).isTrigger =
      true;
}

}  // namespace kb::race
