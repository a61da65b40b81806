// Setting a level up, and its clock.
#include "parking/manager/gmanager.h"

#include <fmt/format.h>

#include "core/record/data_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sky.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "parking/car/parking_car.h"
#include "parking/car/parking_controls.h"
#include "parking/objects/car_side.h"

namespace kb::Parking {
namespace {

// Gives null for a missing parent or an index out of range, so callers can pass level numbers
// unchecked.
Object* ChildAt(const Object* parent, int index) {
  return parent && index >= 0 && index < std::ssize(parent->Children()) ? parent->Children()[index] : nullptr;
}

Object* OwnerOf(const Ref<Component>& component) { return component ? &component->Owner() : nullptr; }

}  // namespace

// Statics keep their values from one scene to the next, so a fresh start has to clear them by
// hand.
void Gmanager::ForgetAll() {
  failcounter = completecounter = new_drive_side = new_car_control = 0;
  time_limit = 0;
  Checkpoints::isrewarded_revival.reset();
  MainMenu::ForgetAll();
}

void Gmanager::OnCreate() {
  // Invoke and the level cues call methods by these names. Renaming one here means renaming it
  // wherever it is used.
  Expose("fail_2", [this] { fail_2(); });
  Expose("comp2", [this] { comp2(); });
  Expose("comp3", [this] { comp3(); });
  Expose("car_control_check_again", [this] { car_control_check_again(); });
  // For the cues that levels lay across the road.
  Expose("zoom_on", [this] { zoom_on(); });
  Expose("timer_barrier_cube_1", [this] { timer_barrier_cube_1(); });
  Expose("level_9_start_animations", [this] { level_9_start_animations(); });
  Expose("fall", [this] { Show(fall_banner, !ended); });
  Expose("Inovessss", [this] { Inovessss(); });

  // The order matters: GetData looks up the car that Init_Car creates, and StartTutorials needs
  // the controls and the body that GetData finds.
  Init_Car();
  gm = this;
  GetData();
  // Sides other than 1 and 2 are ignored, and the side kept from an earlier scene stands.
  if (MainMenu::driveside == 1 || MainMenu::driveside == 2) new_drive_side = MainMenu::driveside;
  new_car_control = MainMenu::car_control;
  car_control_check_again();
  if (!RunsScreen()) return;
  StartTutorials();
  if (LevelId::Current().HasReset()) Show(reset_btn);
}

void Gmanager::Init_Car() {
  const Data_Manager& manager = *Data_Manager::Instance;
  const std::vector<std::string>& templates = manager.CargameplayParking;
  if (carTemplate.empty()) {
    // A car number outside the list creates no car; the step is only counted as skipped.
    if (manager.data.id_car < 0 || manager.data.id_car >= std::ssize(templates)) return CountSkippedStep();
    carTemplate = templates[manager.data.id_car];
  }
  if (const Ref<Object> made = Instantiate(carTemplate, {.position = pos, .rotation = FromEuler(rotation)}))
    made->SetLocalScale(Vec3(kCarScale));
}

// Without a car, player stays empty and CarBody returns null, so placing, freezing and locking do
// nothing.
void Gmanager::GetData() {
  car = Vexa_CarControllerV3::Instance;
  if (!Wired(car)) return;
  player = car->car_models;
  Vexa_MobileButtons* controls = Vexa_MobileButtons::Find();
  if (!controls) return;
  controls->carController = car->simulation;
  gas_button = OwnerOf(controls->gasButton);
  steering = OwnerOf(controls->steeringWheel);
  hand_brake = OwnerOf(controls->brakeButton);
  left_butn = OwnerOf(controls->leftButton);
  right_btn = OwnerOf(controls->rightButton);
}

// Mode numbers are checked first because PlaceCar uses the mode as an array index. OnCreate must
// have run by now: it sets controlsHidden for SetUpScreen and player for PlaceCar.
void Gmanager::OnEnable() {
  const LevelId id = LevelId::Current();
  if (id.mode < 1 || id.mode > kModeCount) return;
  if (RunsScreen()) SetUpScreen();
  PlaceCar();
  if (id.IsNight()) {
    if (Wired(sky)) sky->hour = nightHour;
    Show(dark_light);
    Show(head_light_button);
  }
  // Asks the sky after the hour has been set above, so a night level starts with the lamps lit.
  if (car && sky && sky->IsNight()) Show(car->head_lights);
}

void Gmanager::SetUpScreen() {
  const LevelId id = LevelId::Current();
  Show(pause_btn, !controlsHidden);
  Show(map_btn, !controlsHidden || id == kMapTutorial);
  if (!controlsHidden) Show(levels_text);
  if (id == kReverseTutorial || id == kMapTutorial) Show(col_base, !controlsHidden);
  SetText(level_number, std::to_string(id.level));
  if (!id.IsTimed()) return;
  if (Wired(levels_times)) Show(Ref(levels_times->Owner().Parent()));
  // Levels count from 1 and the table from 0, so level 3 takes time_[2]. A level past the end of
  // the table leaves time_limit as it was.
  if (id.level >= 1 && id.level <= std::ssize(time_)) time_limit = time_[id.level - 1];
  SetText(levels_times, fmt::to_string(time_limit));
}

// Mode 2, level 3 is child 2 of levels[1]. If there is no such child, the car stays where Init_Car
// put it.
void Gmanager::PlaceCar() {
  Object* level = ChildAt(levels[MainMenu::current_mode - 1].Get(), MainMenu::currentlevel - 1);
  if (!level) return;
  level->SetActive(true);
  // The exchange clears the stored place, so a revival counts for one start and the next one uses
  // the spawn point again.
  if (const auto revival = std::exchange(Checkpoints::isrewarded_revival, std::nullopt)) {
    PutCar(revival->position, revival->rotation);
  } else if (const Object* spawn = ChildAt(level, 0)) {
    PutCar(spawn->Position(), spawn->Rotation());
  }
}

RigidBody* Gmanager::CarBody() const { return player ? player->Get<RigidBody>() : nullptr; }

void Gmanager::PutCar(Vec3 position, Quat facing) {
  if (RigidBody* body = CarBody()) body->Teleport(position, facing);
}

void Gmanager::FreezeCar(bool frozen) {
  if (RigidBody* body = CarBody()) body->isKinematic = frozen;
}

void Gmanager::OnFrame() {
  if (!RunsScreen()) return;
  // The clock stops once the level has ended, but the back key still works.
  if (LevelId::Current().IsTimed() && !ended) RunClock();
  if (ReleasedUntaken(KeyRole::kBack)) BackKey();
}

// fail_levl sets ended, which stops OnFrame from coming here again, so running out of time fails
// the level once. The text drops fractions: 125.7 seconds gives 125, shown as 02:05, and the last
// part of a second shows as 00:00 while the level still runs.
void Gmanager::RunClock() {
  if (time_limit <= 0) {
    fail_levl();
    if (Wired(col::cl)) col::cl->stop();
    return;
  }
  const int seconds = static_cast<int>(time_limit);
  SetText(levels_times, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  time_limit -= Time().delta;
}

}  // namespace kb::Parking
