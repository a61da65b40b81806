/*
 * Limits the car's speed by its direction and turns contacts with walls and other cars into
 * crashes. A crash offers a revival where there is a HUD and otherwise fails the level.
 * `check_revival`, set by the HUD when a revival is granted, mutes crashes until a contact ends.
 */
#include "parking/car/parking_car.h"

#include "core/audio/audio_control.h"
#include "engine/physics/collision.h"
#include "parking/hud/game_ui.h"
#include "parking/manager/gmanager.h"
#include "vehicle/controller/car_controller.h"

namespace kb::Parking {
namespace {

// km/h. Reverse stays under the speed at which the chase view would swing round to look backwards.
constexpr float kTopSpeed = 19, kTopReverseSpeed = 11;

bool IsCrash(const Collision& collision) {
  const std::string& tag = collision.other.Owner().tag;
  return tag == kWallTag || tag == kOtherCarTag;
}

}  // namespace

Vexa_Settings30& Vexa_Settings::instance() {
  // The maker's changes apply only when the settings are made, not when they are found already
  // loaded.
  return *World::Current().resources.LoadOrMake<Vexa_Settings30>("Parking/Vexa_Settings", [] {
    auto settings = std::make_shared<Vexa_Settings30>();
    settings->controllerType = Vexa_Settings30::ControllerType::Mobile;
    settings->useSteeringWheelForSteering = true;
    settings->UIButtonSensitivity *= 2;  // Short dabs are how a car is placed.
    return settings;
  });
}

void Vexa_CarControllerV3::OnFrame() {
  if (!simulation) return;
  const bool reversing = simulation->direction < 0;
  simulation->maxspeed = reversing ? kTopReverseSpeed : kTopSpeed;
  Show(revers_light, reversing);
}

void Vexa_CarControllerV3::OnCollisionEnter(const Collision& collision) {
  if (!IsCrash(collision)) return;
  // Counted before the revival check, so that forgiven contacts are included.
  ++crashes;
  if (check_revival) return;
  if (Wired(Audio_Control::Instance)) Audio_Control::Instance->PlaySoundcrash();
  if (GameUI* hud = GameUI::Find()) {
    hud->Show_Revival();
  } else if (Gmanager::gm && !Gmanager::gm->Ended()) {
    // Without a HUD there is no revival, and a level that has already ended cannot fail again.
    Gmanager::gm->fail_levl();
  }
}

void Vexa_CarControllerV3::OnCollisionExit(const Collision& collision) {
  if (IsCrash(collision)) check_revival = false;
}

}  // namespace kb::Parking
