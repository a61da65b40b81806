/*
 * Turns the lever and the gear buttons into orders for the car. Both go through Control, which
 * asks SelectGear first and moves the lever, lamps, mirror and rear camera only if the car
 * accepts.
 */
#include "parking/car/parking_controls.h"

#include "engine/ui/slider.h"
#include "parking/car/parking_car.h"
#include "parking/hud/game_ui.h"
#include "parking/manager/gmanager.h"
#include "vehicle/controller/car_controller.h"

namespace kb::Parking {
namespace {

using enum Gear;

constexpr float kNeutralFrom = 0.25f, kReverseFrom = 0.66f;  // Of the lever's travel.

}  // namespace

Vexa_MobileButtons* Vexa_MobileButtons::Find() {
  return World::Current().FindComponent<Vexa_MobileButtons>();
}

// A refusal comes before any change, so the old gear and a held brake both stay.
bool Vexa_MobileButtons::SelectGear(Gear wanted) {
  Vexa_CarControllerV30* car = Wired(carController);
  if (!car || car->AIController || !car->canControl) return false;
  gear = wanted;
  car->semiAutomaticGear = true;
  car->NGear = gear == kNeutral;
  // Neutral and drive both pass 0 here; `NGear` is what tells them apart.
  car->StartRoutine(car->ChangingGear(gear == kReverse ? -1 : 0));
  brakeHeld = false;
  if (Wired(brakeButton)) brakeButton->pressing = false;
  return true;
}

void Vexa_MobileButtons::OnFrame() {
  // The shared panel goes first, so that the held brake overrides any gas or brake it has set.
  Vexa_MobileButtons30::OnFrame();
  if (!brakeHeld || !carController) return;
  carController->gasInput = 0;
  carController->brakeInput = 1;
}

void Vexa_UIDashboardButton::Control(int id_control) {
  const Gear selected{id_control};
  if (selected < kDrive || selected > kReverse || !Wired(mobileButtons) ||
      !mobileButtons->SelectGear(selected))
    return;
  const bool reverse = selected == kReverse;
  // Snaps the lever to its stop: gear 2 gives (2 - 1) / 2 = 0.5.
  if (Wired(sc)) sc->SetValue((id_control - 1) / 2.f);
  ShowIndicators(selected);
  if (const GameUI* hud = GameUI::Find()) Show(hud->Mirror, reverse);
  if (Vexa_CarControllerV3::Instance) Show(Vexa_CarControllerV3::Instance->revers_camera, reverse);
}

void Vexa_UIDashboardButton::ShowIndicators(Gear selected) const {
  for (const auto& [gear, on, off] : {std::tuple(kDrive, D_on, D_off), std::tuple(kNeutral, N_on, N_off),
                                      std::tuple(kReverse, R_on, R_off)}) {
    Show(on, gear == selected);
    Show(off, gear != selected);
  }
}

void Vexa_UIDashboardButton::OnFrame() {
  // The flag is used up at once, so the lever is read only after it is let go. At 0.3 it selects
  // neutral, at 0.7 reverse.
  if (!std::exchange(click_scroobar, false) || !Wired(sc)) return;
  Control(static_cast<int>(sc->Value() < kNeutralFrom   ? kDrive
                           : sc->Value() < kReverseFrom ? kNeutral
                                                        : kReverse));
}

void OnDriveSide::OnFrame() {
  const bool wanted = Gmanager::new_drive_side == 2;
  Widget* widget = Owner().Get<Widget>();
  // Mirrors the anchor only when the choice changes, or it would flip in every frame: 0.2 becomes
  // 0.8, and later 0.2 again.
  if (widget && std::exchange(crossed, wanted) != wanted) widget->anchor.x = 1 - widget->anchor.x;
}

}  // namespace kb::Parking
