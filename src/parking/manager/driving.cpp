// What happens while the car is driven: controls, tutorials, lamps, machines and the level's sounds.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "parking/car/parking_car.h"
#include "parking/car/parking_controls.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/car_side.h"

namespace kb::Parking {
namespace {

constexpr Seconds kSteeringChangeDelay = 0.15f;
constexpr float kPausedMusicVolume = 0.0001f;  // Above 0, which would read as muted by the player.
constexpr float kFirstMusicVolume = 0.25f;

void SwitchOn(const Ref<Animator>& animator) {
  if (Wired(animator)) animator->SetEnabled(true);
}

}  // namespace

// The choice goes to both statics, so OnCreate finds the same side when the next scene starts. A
// wheel that is already on screen must be initialised again to take it up.
void Gmanager::drive_side_again(int dside) {
  new_drive_side = MainMenu::driveside = dside;
  if (auto* wheel = steering ? steering->Get<Vexa_UISteeringWheelController>() : nullptr)
    wheel->SteeringWheelInit();
}

// The choice is stored at once, but the switch comes after the delay. Invoke finds the method by
// the name that OnCreate exposes, so the two strings must stay the same.
void Gmanager::car_control_side_again(int cside) {
  new_car_control = MainMenu::car_control = cside;
  Invoke("car_control_check_again", kSteeringChangeDelay);
}

void Gmanager::car_control_check_again() {
  // A value that is neither of the two modes leaves the controls as they are.
  if (new_car_control != kSteerByWheel && new_car_control != kSteerByButtons) return;
  const bool byWheel = new_car_control == kSteerByWheel;
  Vexa_Settings::instance().useSteeringWheelForSteering = byWheel;
  Show(steering, byWheel && !controlsHidden);
  Show(left_butn, !byWheel && !controlsHidden);
  Show(right_btn, !byWheel && !controlsHidden);
}

// The flag must be set before the call at the end, because car_control_check_again reads it to
// decide whether the wheel or the arrow buttons may appear.
void Gmanager::ShowDrivingControls(bool shown) {
  controlsHidden = !shown;
  Show(gas_button, shown);
  Show(hand_brake, shown);
  Show(pause_btn, shown);
  car_control_check_again();
}

// Flips the lever, so the new gear is the opposite of the slider's old value. At 0 the car goes
// into reverse and the slider moves to 1; at 1 it goes back to drive and 0. The old value has to
// be read before SetValue overwrites it.
void Gmanager::gear_value() {
  if (!Wired(gearscrollbar) || !Wired(car)) return;
  const bool reverse = gearscrollbar->Value() == 0;
  gearscrollbar->SetValue(reverse ? 1 : 0);
  if (Vexa_MobileButtons* controls = Vexa_MobileButtons::Find(); controls && controls->carController)
    controls->SelectGear(reverse ? Gear::kReverse : Gear::kDrive);
  Show(D_image, !reverse);
  Show(R_image, reverse);
  Show(blac_spot_D, !reverse);
  Show(blac_spot_R, reverse);
  // The exchange comes last in the condition, so islevel2 is set only by a shift into reverse on
  // the tutorial level. Later shifts in the same scene find it true and don't end the tutorial
  // again.
  if (reverse && LevelId::Current() == kReverseTutorial && !std::exchange(islevel2, true)) all_on_level2();
  for (const Ref<Object>& aid : {car->revers_light, car->revers_camera, border_camera}) Show(aid, reverse);
  if (Wired(gear_sound)) gear_sound->Play();
  if (Wired(reverse_beep)) reverse ? reverse_beep->Play() : reverse_beep->Stop();
}

// A tutorial runs until its key is stored, which happens when the player finishes it. Freezing the
// car for the map page needs player, so GetData has to come first.
void Gmanager::StartTutorials() {
  const Prefs& prefs = Service<Prefs>();
  if (LevelId::Current() == kReverseTutorial && !prefs.HasKey("le2")) {
    Show(revers_wala);
    Show(MainMenu::driveside == 2 ? left_reverse_wala : right_reverse_wala);
    ShowDrivingControls(false);
  } else if (LevelId::Current() == kMapTutorial && !prefs.HasKey("map7")) {
    ShowDrivingControls(false);
    Hide(gear_btn);
    Show(for_press);
    Hide(levels_text);
    map_on();
  }
}

// Storing the key is what keeps the reverse tutorial from starting again the next time the level
// is loaded.
void Gmanager::all_on_level2() {
  Service<Prefs>().SetInt("le2", 1);
  Hide(revers_wala);
  ShowDrivingControls(true);
  for (const Ref<Object>& part : {map_btn, levels_text, col_base}) Show(part);
}

// The car is kinematic for as long as the page is open, so a page that opens must be closed
// through here too, or the car stays frozen.
void Gmanager::ShowTutorial(const Ref<Object>& page, bool shown) {
  FreezeCar(shown);
  Show(tutorial_panel, shown);
  Show(page, shown);
}

void Gmanager::map_on() { ShowTutorial(map_tutorial, true); }

void Gmanager::map_of() {
  if (LevelId::Current() != kMapTutorial) return;
  Service<Prefs>().SetInt("map7", 1);
  ShowTutorial(map_tutorial, false);
  ShowDrivingControls(true);
  Hide(for_press);
  for (const Ref<Object>& part : {gear_btn, levels_text, col_base}) Show(part);
}

// A cue on the road calls this by name, perhaps after the level has ended, when no page may open.
// The key is stored on opening, while the map tutorial stores its own on closing.
void Gmanager::zoom_on() {
  if (ended) return;
  ShowTutorial(zoom_tutorial, true);
  Service<Prefs>().SetInt("zoom5", 1);
}

void Gmanager::zoom_of() {
  if (LevelId::Current() != kZoomTutorial) return;
  ShowTutorial(zoom_tutorial, false);
  ShowDrivingControls(true);
  Show(map_btn);
  Show(gear_btn);
}

void Gmanager::Head_lights_on_of() {
  // The old count decides and is then raised. It starts at 1, so the first press hides the lamps,
  // the second (2 % 2 == 0) shows them, and so on in turn.
  if (Wired(car)) Show(car->head_lights, head_light_counter++ % 2 == 0);
}

void Gmanager::brake_on() {
  if (Wired(car)) Show(car->brake_light);
}

void Gmanager::brake_of() {
  if (Wired(car)) Hide(car->brake_light);
}

void Gmanager::Reset_car() {
  if (Wired(Checkpoints::chk)) Checkpoints::chk->Reward();
}

// Unlike FreezeCar, this holds the body by its position and rotation locks and leaves isKinematic
// alone. The speeds are cleared on release as well, so the car starts from rest.
void Gmanager::LockCar(bool locked) {
  RigidBody* body = CarBody();
  if (!body) return;
  body->lockPosition = body->lockRotation = glm::bvec3(locked);
  body->velocity = body->angularVelocity = Vec3(0);
}

void Gmanager::timer_barrier_cube_1() { SwitchOn(timer_barrier); }

void Gmanager::timer_barrier_cube_2() {
  SwitchOn(timer_barrier);
  Hide(clock_for_barrier);
}

void Gmanager::level_9_start_animations() {
  if (LevelId::Current().In(1, {9})) {
    SwitchOn(level9_hurdl1);
    SwitchOn(level9_hurdl2);
  }
  if (LevelId::Current().In(1, {15})) SwitchOn(level_15_hurdl);
}

void Gmanager::Inovessss() {
  if (Wired(rb)) rb->isKinematic = false;
}

// The paused volume is above 0 and so still counts as audible. Without that, resume_sound would
// return at its first line and the level would stay quiet. Once Silence has disabled the music
// this is false, so a resume after the end brings no sound back.
bool Gmanager::MusicIsAudible() const { return Wired(cans) && cans->Enabled() && cans->volume > 0; }

void Gmanager::pause_sound() {
  if (!MusicIsAudible()) return;
  cans->volume = kPausedMusicVolume;
  if (LevelId::Current().HasTraffic() && Wired(traffice_sound)) traffice_sound->Pause();
  if (Wired(car)) Hide(car->sounds);
  // Sources that are silent now are left out, so resuming doesn't start a reverse beep that wasn't
  // sounding. A second pause finds them stopped and adds nothing twice.
  for (const Ref<AudioSource>& source : {reverse_beep, col::cl ? col::cl->alert_buzzer : nullptr}) {
    if (!source || !source->IsPlaying()) continue;
    source->Pause();
    pausedSounds.push_back(source);
  }
}

void Gmanager::resume_sound() {
  if (!MusicIsAudible()) return;
  cans->volume = Service<Prefs>().GetFloat("music", kFirstMusicVolume);  // The parking menu's slider.
  if (LevelId::Current().HasTraffic() && Wired(traffice_sound)) traffice_sound->Play();
  if (Wired(car)) Show(car->sounds);
  // The list is emptied as it is taken, so a second resume doesn't play these sources again.
  for (const Ref<AudioSource>& source : std::exchange(pausedSounds, {})) {
    if (source) source->Play();
  }
}

}  // namespace kb::Parking
