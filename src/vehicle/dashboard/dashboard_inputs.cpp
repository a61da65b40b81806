/*
 * Copies the state of the player's car into plain fields for the displays, and turns the needles.
 * A spawned car arrives by signal and is then read frame by frame, unless the settings ask for no
 * dashboard, in which case the object switches itself off.
 */
#include "vehicle/dashboard/dashboard_inputs.h"

#include "engine/scene/world.h"
#include "vehicle/dashboard/dashboard_buttons.h"

namespace kb {
namespace {

constexpr float kMilesPerKilometre = 0.62f;
constexpr float kFullTurbo = 30, kFullTank = 100;

void Turn(const Ref<Widget>& needle, Degrees clockwise) {
  if (needle) needle->rotation = -clockwise;
}

}  // namespace

std::vector<Ref<Vexa_CarControllerV30>> PlayerCars() {
  std::vector<Ref<Vexa_CarControllerV30>> cars;
  for (auto* car : World::Current().Active<Vexa_CarControllerV30>()) {
    if (car->canControl && !car->AIController) cars.emplace_back(car);
  }
  return cars;
}

void Vexa_DashboardInputs30::OnCreate() {
  Vexa_CarControllerV30::OnVexaPlayerSpawned.Connect(*this, [this](Vexa_CarControllerV30& car) {
    if (Live()) GetVehicle(car);
  });
}

void Vexa_DashboardInputs30::GetVehicle(Vexa_CarControllerV30& car) {
  carController = car;
  // Goes through a copy, so a check that changed the list of active buttons would not upset the
  // loop.
  for (auto* button : std::vector(World::Current().Active<DashboardButton>())) button->Check();
}

void Vexa_DashboardInputs30::OnFrame() {
  if (Vexa_Settings30::Instance().uiType != Vexa_Settings30::UIType::None) return GetValues();
  Owner().SetActive(false);
  SetEnabled(false);
}

void Vexa_DashboardInputs30::GetValues() {
  if (!carController || !carController->canControl || carController->AIController) return;
  const Vexa_CarControllerV30& car = *carController;
  if (NOSGauge) Show(NOSGauge, car.useNOS);
  if (turboGauge) Show(turboGauge, car.useTurbo);

  RPM = car.engineRPM;
  KMH = car.speed;
  direction = car.direction;
  Gear = car.currentGear;
  changingGear = car.changingGear;
  NGear = car.NGear;
  ABS = car.ABSAct;
  ESP = car.ESPAct;
  Park = car.handbrakeInput > 0.1f;
  Headlights = car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn;
  indicators = car.indicatorsOn;

  // 3000 rpm over 50 gives 60 degrees.
  Turn(RPMNeedle, RPM / kRpmPerDegree);
  // Reads KMH, so it has to follow the copying above.
  Turn(KMHNeedle, ShownSpeed());
  // A boost of 15 is half of 30 and turns the needle 135 degrees.
  Turn(BoostNeedle, car.turboBoost / kFullTurbo * kSmallDialSweep);
  Turn(NoSNeedle, car.NoS / kFullTank * kSmallDialSweep);
}

float Vexa_DashboardInputs30::ShownSpeed() const {
  // 100 km/h are shown as 62 in miles.
  return Vexa_Settings30::Instance().units == Vexa_Settings30::Units::MPH ? KMH * kMilesPerKilometre : KMH;
}

}  // namespace kb
