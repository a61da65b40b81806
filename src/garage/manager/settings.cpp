// The garage's settings panel. Each change is stored at once, for the driving scenes to read.
#include "core/prefs/stored_numbers.h"
#include "core/the_manager.h"
#include "engine/audio/audio.h"
#include "engine/storage/prefs.h"
#include "garage/main_garage_manager.h"

namespace kb {
namespace {

// Applied only when a distance is shown: 100 km read as 62 miles.
constexpr float kMilesPerKilometre = 0.621371f;
constexpr int kHighGraphics = 2;

// Selects the button whose index equals the choice and clears the others. An index outside the
// span leaves none selected.
void Highlight(std::span<const Ref<Button>> buttons, int chosen) {
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->selected = i == chosen;
}

}  // namespace

// Must run after InstantiateCars, since refreshing the unit also redraws the distance of the car
// in currentCarID. A stored unit other than "KM" or "Mile" changes nothing.
void MainGarageManager::ApplyStoredSettings() {
  const Prefs& prefs = Service<Prefs>();
  const std::string unit = prefs.GetString("DistanceUnit");
  if (unit == "KM") UseKM();
  if (unit == "Mile") UseMile();
  Service<Audio>().masterVolume = StoredNumber::Float("AudioVolume", 1);
  Highlight(settings.controllerButtons, prefs.GetInt("CurrentControllerType"));
  SetGraphicsQuality();
}

void MainGarageManager::OpenSettings() {
  FreezeFrame();
  Hide(menus.mainMenuParent);
  Show(settings.settingsParent);
  // The open world's slider reaches further, and a distance chosen there must survive a look at this one.
  Prefs& prefs = Service<Prefs>();
  // Read before the slider moves and written back after it, so anything SetCameraViewDistance
  // stores while the slider is being placed gets overwritten.
  const float viewDistance = StoredNumber::Float("CarViewDistanceMultiplier", 1);
  settings.cameraViewDistanceSlider->SetValue(stored_law::kGarageView.Place(viewDistance));
  prefs.SetFloat("CarViewDistanceMultiplier", viewDistance);
  settings.audioVolumeSlider->SetValue(StoredNumber::Float("AudioVolume", 1));
  currentAltMenu = "SettingsMenu";
}

// Undoes OpenSettings step by step, including the blur and freeze that FreezeFrame put on the
// camera.
void MainGarageManager::CloseSettings() {
  Hide(settings.settingsParent);
  Show(menus.mainMenuParent);
  DisableBlur();
  currentAltMenu = "";
}

// Switches the display only; stored distances keep their values and are scaled by mileMultiplier
// when read. Speed labels change here, distance labels in UpdateKMLabels, which needs
// currentDistanceUnit set first.
void MainGarageManager::UseUnit(bool miles) {
  mileMultiplier = miles ? kMilesPerKilometre : 1;
  Service<Prefs>().SetString("DistanceUnit", miles ? "Mile" : "KM");
  TheManager::currentDistanceUnit = miles ? "MI" : "KM";
  for (const Ref<Label>& label : settings.KMHLabels) SetText(label, miles ? "MPH" : "KMH");
  // The flag doubles as an index, so the kilometre button must come first (0) and the mile button
  // second (1).
  Highlight(settings.unitButtons, miles);
  UpdateKMLabels();
}

void MainGarageManager::UpdateKMLabels() {
  for (const Ref<Label>& label : settings.KMLabels) SetText(label, TheManager::currentDistanceUnit);
  ShowDistance();
}

void MainGarageManager::ChooseController(int kind) {
  Service<Prefs>().SetInt("CurrentControllerType", kind);
  Highlight(settings.controllerButtons, kind);
}

// The sound follows the slider's raw value at once, while the stored number first passes through
// the volume law.
void MainGarageManager::SetAudioVolume(float value) {
  Service<Audio>().masterVolume = value;
  Service<Prefs>().SetFloat("AudioVolume", stored_law::kVolume.Stored(value));
}

void MainGarageManager::SetCameraViewDistance(float value) {
  Service<Prefs>().SetFloat("CarViewDistanceMultiplier", stored_law::kGarageView.Stored(value));
}

void MainGarageManager::ChooseGraphics(int level) {
  Service<Prefs>().SetInt("CurrentGraphicsLevel", level);
  SetGraphicsQuality();
}

void MainGarageManager::SetGraphicsQuality() {
  // Until the player has chosen a level, the one TheManager reports is used.
  const int level = Service<Prefs>().GetInt("CurrentGraphicsLevel", TheManager::currentGraphicsLevel());
  Highlight(settings.graphicsButtons, level);
  // Ambient occlusion runs at level 2 only; every other level turns it off.
  mainCamera->ambientOcclusion = level == kHighGraphics;
}

}  // namespace kb
