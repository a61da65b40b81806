#include "parking/car/parking_controls.h"

#include "engine/ui/slider.h"
#include "parking/car/parking_car.h"
#include "parking/hud/game_ui.h"
#include "vehicle/controller/car_controller.h"

namespace kb::Parking {
namespace {

constexpr float kNeutralFrom = 0.25f, kReverseFrom = 0.66f;  // Of the lever's travel.

}  // namespace

Vexa_MobileButtons* Vexa_MobileButtons::Find() {
  return World::Current().FindComponent<Vexa_MobileButtons>();
}

void Vexa_MobileButtons::ReleaseBrake() {
  brakeHeld = false;
  if (Wired(brakeButton)) brakeButton->pressing = false;
}

void Vexa_MobileButtons::OnFrame() {
  Vexa_MobileButtons30::OnFrame();
  if (!brakeHeld || !carController) return;
  carController->gasInput = 0;
  carController->brakeInput = 1;
}

void Vexa_UIDashboardButton::Control(int id_control) {
  if (id_control < kDrive || id_control > kReverse || !Wired(mobileButtons)) return;
  Vexa_CarControllerV30* car = Wired(mobileButtons->carController);
  if (!car || car->AIController || !car->canControl) return;

  selected = id_control;
  const bool reverse = selected == kReverse;
  car->semiAutomaticGear = true;
  car->NGear = selected == kNeutral;
  car->StartRoutine(car->ChangingGear(reverse ? -1 : 0));
  mobileButtons->ReleaseBrake();
  if (Wired(sc)) sc->SetValue((selected - kDrive) / 2.f);
  ShowIndicators();
  if (const GameUI* hud = GameUI::Find()) Show(hud->Mirror, reverse);
  if (Vexa_CarControllerV3::Instance) Show(Vexa_CarControllerV3::Instance->revers_camera, reverse);
}

void Vexa_UIDashboardButton::ShowIndicators() const {
  for (const auto& [gear, on, off] : {std::tuple(kDrive, D_on, D_off), std::tuple(kNeutral, N_on, N_off),
                                      std::tuple(kReverse, R_on, R_off)}) {
    Show(on, gear == selected);
    Show(off, gear != selected);
  }
}

void Vexa_UIDashboardButton::OnFrame() {
  if (!std::exchange(click_scroobar, false) || !Wired(sc)) return;
  Control(sc->Value() < kNeutralFrom ? kDrive : sc->Value() < kReverseFrom ? kNeutral : kReverse);
}

}  // namespace kb::Parking
