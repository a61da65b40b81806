// Only the areas round the car are shown, each with the roads that lead out of it.
#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "freeroam/classic/menu_controller.h"
#include "freeroam/game_play_manager.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kOutOfTownLampRange = 150;  // Metres.
constexpr float kOutOfTownView = 2;         // Times as far.
constexpr float kGravityTint = 0.5f;
constexpr Seconds kGravityHumDelay = 0.87f;

// An empty handle counts as inactive, so it is passed over like a hidden area.
bool IsActive(const Ref<Object>& area) { return area && area->Active(); }

/// Shows the first roads and hides the second.
void SwitchRoads(std::initializer_list<Ref<Object>> shown, std::initializer_list<Ref<Object>> hidden = {}) {
  // Showing comes first, so a road in both lists would end hidden. A road in neither list keeps
  // its state, which the callers rely on when they name only some of the four.
  for (const Ref<Object>& road : shown) Show(road);
  for (const Ref<Object>& road : hidden) Hide(road);
}

}  // namespace

void MenuController::ExposeZones() {
  const std::pair<const char*, void (MenuController::*)()> methods[] = {
      {"EnablePort", &MenuController::EnablePort},
      {"DisablePort", &MenuController::DisablePort},
      {"EnableCity", &MenuController::EnableCity},
      {"DisableCity", &MenuController::DisableCity},
      {"EnableOffroad", &MenuController::EnableOffroad},
      {"DisableOffroad", &MenuController::DisableOffroad},
      {"EnableAirport", &MenuController::EnableAirport},
      {"DisableAirport", &MenuController::DisableAirport},
      {"EnterNoGravityZone", &MenuController::EnterNoGravityZone},
      {"AudioReverbZoneEnter", &MenuController::AudioReverbZoneEnter},
      {"AudioReverbZoneExit", &MenuController::AudioReverbZoneExit},
  };
  // The table is gone once this returns, so each lambda keeps its own copy of the method pointer.
  for (const auto& [name, method] : methods) Expose(name, [this, method = method] { (this->*method)(); });
}

void MenuController::EnablePort() { Show(gpm->portParent); }

void MenuController::DisablePort() {
  const WorldAreas& w = *gpm;
  // Disabling an area that is already hidden must leave the roads alone, since they were last set
  // for the areas now in view.
  if (!IsActive(w.portParent)) return;
  Hide(w.portParent);
  SwitchRoads({w.cityOffroadConnection, w.cityAirportConnection, w.portCityConnection});
}

void MenuController::EnableCity() {
  Show(gpm->cityParent);
  Show(gpm->cityDetailsParent);
  ShowTraffic(runPhase == RunPhase::kNone);  // A challenge has the streets to itself.
  // This and the next line undo what DisableCity did to the view and the lamps.
  TheManager::mainGamePlayCam->farClip = defaultCameraFar;
  TheManager::headLight->range = defaultRange;
}

// The checks below are not exclusive, and a later one overrides an earlier one. With the port and
// the airport both active, the port's pass shows the port-city road and the airport's pass hides
// it again. Reordering them changes which roads remain.
void MenuController::DisableCity() {
  const WorldAreas& w = *gpm;
  if (!IsActive(w.cityParent)) return;
  // The factor is applied to the saved town distance, not the current one, so repeated calls don't
  // compound: 1000 m becomes 2000 m each time.
  TheManager::mainGamePlayCam->farClip = defaultCameraFar * kOutOfTownView;
  if (IsActive(w.portParent))
    SwitchRoads({w.portCityConnection},
                {w.airportOffroadConnection, w.cityOffroadConnection, w.cityAirportConnection});
  if (IsActive(w.offroadParent))
    SwitchRoads({w.airportOffroadConnection}, {w.cityAirportConnection, w.portCityConnection});
  if (IsActive(w.airportParent))
    SwitchRoads({w.airportOffroadConnection, w.cityAirportConnection},
                {w.portCityConnection, w.cityOffroadConnection});
  // With only the port left, the lamps keep the range they had.
  if (IsActive(w.offroadParent) || IsActive(w.airportParent))
    TheManager::headLight->range = kOutOfTownLampRange;
  Hide(w.cityParent);
  Hide(w.cityDetailsParent);
  ShowTraffic(false);
}

void MenuController::EnableOffroad() {
  const WorldAreas& w = *gpm;
  Show(w.offroadParent);
  SwitchRoads({w.cityOffroadConnection, w.airportOffroadConnection},
              {w.portCityConnection, w.cityAirportConnection});
}

// The area is hidden first, and then its active neighbours decide the roads. With both city and
// airport active, the airport's pass comes last: the city-offroad road ends hidden and the other
// three shown. With neither active, no road changes.
void MenuController::DisableOffroad() {
  const WorldAreas& w = *gpm;
  if (!IsActive(w.offroadParent)) return;
  Hide(w.offroadParent);
  if (IsActive(w.cityParent))
    SwitchRoads({w.portCityConnection, w.cityOffroadConnection, w.cityAirportConnection},
                {w.airportOffroadConnection});
  if (IsActive(w.airportParent))
    SwitchRoads({w.airportOffroadConnection, w.cityAirportConnection}, {w.cityOffroadConnection});
}

void MenuController::EnableAirport() {
  const WorldAreas& w = *gpm;
  Show(w.airportParent);
  SwitchRoads({w.airportOffroadConnection, w.cityAirportConnection},
              {w.portCityConnection, w.cityOffroadConnection});
}

// With both city and offroad active, the second pass brings back the airport-offroad road that the
// first hid, and hides the city-airport road. With the city alone, the city-airport road is left
// as it was.
void MenuController::DisableAirport() {
  const WorldAreas& w = *gpm;
  if (!IsActive(w.airportParent)) return;
  Hide(w.airportParent);
  if (IsActive(w.cityParent))
    SwitchRoads({w.portCityConnection, w.cityOffroadConnection}, {w.airportOffroadConnection});
  if (IsActive(w.offroadParent))
    SwitchRoads({w.airportOffroadConnection, w.cityOffroadConnection}, {w.cityAirportConnection});
}

void MenuController::EnterNoGravityZone() {
  vexaController->rigid->useGravity = false;
  FadeGravityEffect(0, kGravityTint);
  PlayEffect("GravityLoopUp");
  // A pending hum is stopped before a new one starts, so entering again restarts the delay instead
  // of leaving two routines running.
  gravityCo.Stop();
  gravityCo = StartRoutine(GravityEffect());
}

Routine MenuController::GravityEffect() {
  co_await Wait(kGravityHumDelay);
  // The sound object is made on the first visit and kept, so later visits only show it.
  if (!gravitySoundObject) gravitySoundObject = Instantiate("Misc/GravitySound");
  Show(gravitySoundObject);
}

}  // namespace kb
