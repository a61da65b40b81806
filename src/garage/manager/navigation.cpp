// From one of the garage's menus to another, and out of it.
#include "core/loading/scene_loader_manager.h"
#include "core/record/data_manager.h"
#include "core/the_manager.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"
#include "garage/main_garage_manager.h"

namespace kb {
namespace {

constexpr Seconds kLeavingTime = 0.3f;

}  // namespace

// Hides the other four as it shows one, so callers need not know which menu was open.
void MainGarageManager::ShowMenu(const Ref<Object>& menu) {
  for (const Ref<Object>& each : {menus.firstMenuParent, menus.carsMenuParent, menus.driveParent,
                                  menus.lookMenuParent, menus.mapsMenuParent})
    Show(each, each == menu);
}

// Settings lie over the current menu, so they close first and the menu beneath stays as it was.
void MainGarageManager::BackButton() { currentAltMenu == "SettingsMenu" ? CloseSettings() : StepBack(); }

void MainGarageManager::Home() { World::Current().LoadScene("Menu"); }

void MainGarageManager::LookAround(bool looking) {
  currentMenu = looking ? "LookCar" : "Garage";
  Show(menus.upBarParent, !looking);
  ShowMenu(looking ? menus.lookMenuParent : menus.carsMenuParent);
}

// The choice is kept twice, as an ID in the preferences and as an index in the record; change both
// together.
void MainGarageManager::ChooseCar() {
  Service<Prefs>().SetString("CurrentCarID", currentCarID);
  Data_Manager::Instance->data.id_car = currentCarNumber;
}

void MainGarageManager::SelectCarButton() {
  ChooseCar();
  OpenFirstMenu();
}

void MainGarageManager::OpenCars() {
  currentMenu = "Garage";
  ShowMenu(menus.carsMenuParent);
}

void MainGarageManager::DriveButton() {
  Service<Prefs>().SetString("CurrentCarID", currentCarID);
  currentMenu = "Drive";
}

void MainGarageManager::DriveOff(bool withTraffic) {
  // Set before the routine starts, so the mode is in place when the scene opens.
  TheManager::trafficMode = withTraffic;
  StartRoutine(DriveCo());
}

void MainGarageManager::OpenMapsButton() {
  ChooseCar();
  SceneLoaderManager::Open("Freeroam");
}

// Takes the name by value, because the routine outlives the caller's string across the wait.
Routine MainGarageManager::LeaveFor(std::string scene) {
  ChooseCar();
  // Blocks touches, so the car just chosen cannot be changed before the scene opens.
  Show(menus.fadeClose);
  co_await Wait(kLeavingTime);
  SceneLoaderManager::Open(scene);
}

void MainGarageManager::ExitGame() { Service<Device>().RequestQuit(); }

}  // namespace kb
