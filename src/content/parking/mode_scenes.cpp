/*
 * Registers a scene for each parking mode and builds the chosen level when one is opened.
 * BuildModeScene settles the mode and level in MainMenu's statics, loads the level file, and
 * creates the manager before anything that has to be hung on it: sky, time limits, sounds, pieces,
 * cameras, controls and panels. Pieces are then found by the names that the level gave them, so
 * those names are part of the contract between level files and code. An intro object comes last,
 * and its CarWiring joins the car to the finished level.
 */
#include "content/parking/mode_scenes.h"

#include <fmt/format.h>

#include "content/common/fireball.h"
#include "content/common/interface_sounds.h"
#include "content/parking/driving_controls.h"
#include "content/parking/level_builder.h"
#include "content/parking/mode_screen.h"
#include "content/parking/parking_cars.h"
#include "core/audio/audio_control.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sky.h"
#include "engine/storage/prefs.h"
#include "parking/cameras/cameras.h"
#include "parking/cameras/orbit_camera.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/car_side.h"
#include "parking/objects/machines.h"
#include "parking/objects/slot.h"
#include "parking/objects/time_body.h"
#include "parking/objects/timed.h"

namespace kb::Parking {
namespace {

constexpr char kMineBlast[] = "Parking/MineBlast";
constexpr float kFirstVolume = 0.25f;  // Of the menu's sliders.

/// The car takes the template's object away at once, so the fire is an object of its own.
void BuildMineBlast(Object& blast) {
  Object& fire = NewObject("Fireball").SetPosition(blast.Position()).SetEuler({-90, 0, 0});
  // With no rate and no loop, the burst of 36 particles at time 0 is the whole fire. On speed
  // alone, the fastest and longest-lived of them gets 12 * 0.5 = 6 units away.
  fire.Add<ParticleSystem>(Fireball({.loop = false,
                                     .rate = 0,
                                     .bursts = {{0, 36}},
                                     .coneAngle = 85,
                                     .lifetime = {0.3f, 0.5f},
                                     .speed = {4, 12},
                                     .size = {1.2f, 2.4f}}));
  fire.Add<bomsphere>();
}

void AddSounds(Gmanager& manager) {
  // A scene that is opened directly may have no Audio_Control, and then there is no earlier music
  // to stop.
  if (Audio_Control* audio = Wired(Audio_Control::Instance)) audio->audio_BG->Stop();
  const Prefs& prefs = Service<Prefs>();
  // Effects play at twice the slider, capped at full volume: the default 0.25 gives 0.5, and
  // anything from 0.5 up gives 1. The music below uses its slider as it is.
  const float effects = std::min(2 * prefs.GetFloat("sound", kFirstVolume), 1.f);
  Object& owner = manager.Owner();
  manager.cans = AddFlatSound(owner, "DriveMusic", prefs.GetFloat("music", kFirstVolume));
  manager.traffice_sound = AddFlatSound(owner, "Wind", 0.3f * effects);
  manager.reverse_beep = AddFlatSound(owner, "Indicator", effects);
  manager.gear_sound = AddFlatSound(owner, "GearShift1", effects);
  manager.blast_sound = AddFlatSound(owner, "Explosion", effects);
  manager.cans->loop = manager.traffice_sound->loop = manager.reverse_beep->loop = true;
  manager.cans->playOnEnable = true;
  manager.traffice_sound->playOnEnable = LevelId::Current().HasTraffic();
}

// Gives the first T on the named piece or below it, or null if the level has no such piece or the
// piece no such part. The search has to go below because a lift's component sits on its sensor, a
// child of the piece, whereas a hurdle's is on the piece itself.
template <class T>
T* PartNamed(const Object& level, std::string_view name) {
  Object* piece = level.Find(name);
  const std::vector<T*> found = piece ? piece->GetAllInChildren<T>() : std::vector<T*>();
  return found.empty() ? nullptr : found.front();
}

/// Gives the manager the pieces that the level has named for it, and holds them still until their cues.
void WirePieces(Gmanager& manager, Object& level) {
  // A name that the level does not use leaves its handle null, which is no error. Hurdles with
  // other names are not touched here.
  for (const auto& [name, handle] : {std::pair("timer_barrier", &manager.timer_barrier),
                                     std::pair("level9_hurdl1", &manager.level9_hurdl1),
                                     std::pair("level9_hurdl2", &manager.level9_hurdl2),
                                     std::pair("level_15_hurdl", &manager.level_15_hurdl)}) {
    *handle = PartNamed<Hurdle>(level, name);
    if (*handle) (*handle)->SetEnabled(false);
  }
  if (Object* load = level.Find("rb")) {
    manager.rb = load->Add<RigidBody>();
    manager.rb->isKinematic = true;
    manager.rb->mass = 2000;
  }
  if (Lift* lift = PartNamed<Lift>(level, "lifter_check_2")) {
    lift->departing = Fift::level_15_start;
    lift->arrived = Fift::level_15_end;
  }
  if (Lift* lift = PartNamed<Lift>(level, "lifter_18")) {
    lift->departing = Fift::level_18_start;
    lift->arrived = Fift::level_18_end;
  }
  // A cue's name is the command it sends: crossing one named "alert_buzzer" calls the manager with
  // that text, besides sounding the alarm that CarWiring connects to it. Renaming a cue in a level
  // file therefore changes what it triggers. The name is copied into the handler.
  for (Cue* cue : level.GetAllInChildren<Cue>())
    cue->crossed.Connect(manager, [&manager, name = cue->Owner().name] { manager.Call(name); });
}

/// Wires the car, which does not exist before its manager has been created.
class CarWiring : public Component {
 public:
  // BuildModeScene fills both fields after adding the component, and OnCreate relies on their
  // being set by the time it runs.
  Ref<Object> level;
  Ref<ob> orbit;

  void OnCreate() override {
    if (!Wired(col::cl)) return;
    col& car = *col::cl;
    car.Owner().Add<TimeBody>();
    car.orbit_camera = orbit;
    // The lifts may be null, since most of these names need not occur in a given level.
    car.lifter_check = PartNamed<Lift>(*level, "lifter_check");
    car.lifter_check_2 = PartNamed<Lift>(*level, "lifter_check_2");
    car.lifter_18 = PartNamed<Lift>(*level, "lifter_18");

    // Every level needs a piece named "Slot" with a Finish on or below it, as the mesh is taken
    // from it directly.
    car.hpark = PartNamed<Finish>(*level, "Slot")->mesh;
    car.redmat = car.hpark->material;
    // A copy, so that whitening it leaves redmat as it was. The marker can then change colour by
    // switching between the two materials.
    car.objmat1 = std::make_shared<Material>(*car.redmat);
    car.objmat1->color = kWhite;

    // Half the volume of the gear sound, which AddSounds must have created by now: with the slider
    // at 0.25 the gears play at 0.5 and the alarm at 0.25.
    car.alert_buzzer = AddFlatSound(car.Owner(), "Alarm", Gmanager::gm->gear_sound->volume / 2);
    if (Cue* warning = PartNamed<Cue>(*level, "alert_buzzer"))
      warning->crossed.Connect(car, [&car] { car.alert_buzzer->Play(); });
  }
};

Object& AddBayFloodlight(const Level& level) {
  Object& lamp = NewObject("dark_light").SetPosition(level.Slot().position + kUp * 4.f);
  auto& light = lamp.Add<Light>();
  light.color = Color::Hex(0xFFE8C0);
  light.range = 12;
  // Starts unlit. The lamp shines on the bay once its object is activated through the manager's
  // dark_light.
  lamp.SetActive(false);
  return lamp;
}

// Takes in the points of the route on the ground plane. Pieces that stand outside the route do not
// widen the area.
Rect AreaOf(const Level& level) {
  Rect area;
  for (const Leg& leg : level.route) {
    for (const RoutePoint& point : leg.points)
      area = {glm::min(area.min, OnGround(point.position)), glm::max(area.max, OnGround(point.position))};
  }
  return area;
}

void BuildModeScene(int mode) {
  // A scene that is opened directly starts its mode from the beginning.
  if (std::exchange(MainMenu::current_mode, mode) != mode) MainMenu::currentlevel = 1;
  // Has to follow the line above, which may have reset the level. Opening mode 3 after mode 2
  // starts at "mode3/1", while reopening the same mode keeps the chosen level.
  const LevelId id = LevelId::Current();
  Level level = LoadLevel(fmt::format("mode{}/{}", mode, id.level));
  // An earlier scene may have left the time scale changed.
  Time().scale = 1;

  auto& manager = NewObject("Gmanager").Add<Gmanager>();
  manager.carTemplate = ShopCarPath(MainMenu::currnt_car);
  manager.sky = BuildLevelSky(level.hour);
  // The order matters on a night level: the sky has already been built for the hour in the file,
  // and BuildLevel further down gets the manager's night hour instead.
  if (id.IsNight()) level.hour = manager.nightHour;
  manager.dark_light = AddBayFloodlight(level);
  manager.blast_smoke = kMineBlast;
  // One entry for each level up to this one, all alike, so that the entry at level - 1 exists.
  // Level 3 with a limit of 90 gives 90, 90, 90.
  manager.time_.assign(id.level, level.timeLimit);
  AddSounds(manager);

  // Of the mode's levels, only the chosen one is filled.
  Object& levels = *(manager.levels[mode - 1] = NewObject("levels"));
  // The earlier levels are empty placeholders that keep the child index equal to the number minus
  // one. For level 3, Level1 and Level2 stay empty, and Level3, the last child, is the root to
  // fill.
  for (int number = 1; number <= id.level; ++number) levels.AddChild(fmt::format("Level{}", number));
  Object& root = *levels.Children().back();
  BuildLevel(root, level);
  WirePieces(manager, root);

  ViewBlend& view = BuildCameras(manager);
  view.mapArea = AreaOf(level);
  BuildModeHud(manager, view, level);
  BuildModePanels(manager, level);

  Object& intro = NewObject("Intro");
  auto& wiring = intro.Add<CarWiring>();
  wiring.level = root;
  wiring.orbit = view.orbit;
  intro.Add<Desi_vexa>();
  auto& flight = intro.Add<LevelIntro>();
  flight.view = view;
  flight.hasBriefing = !level.briefing.empty();
}

}  // namespace

void AddModeScenes(World& world) {
  world.resources.DefineTemplate(kMineBlast, BuildMineBlast);
  for (int mode = 1; mode <= kModeCount; ++mode)
    world.AddScene({fmt::format("ParkingMode{}", mode), SceneOfMode(mode), [mode] { BuildModeScene(mode); }});
}

}  // namespace kb::Parking
