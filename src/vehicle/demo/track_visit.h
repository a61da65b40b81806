// A visit to the test track. It seats the player in the career's car, points everything at whichever car the
// player is in, and shows the screen for what the player is doing: driving, tuning, walking or
// looking round.
#pragma once

#include <array>
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "vehicle/settings.h"

namespace kb {

class Vexa_Camera30;
class Vexa_CarControllerV30;
class Vexa_CustomizerExample30;
class Vexa_DashboardInputs30;
class Vexa_Demo30;
class Vexa_EnterExitCar30;
class Vexa_EnterExitPlayer30;
class Vexa_MobileButtons30;

struct TrackScreens {
  using Objects = std::vector<Ref<Object>>;

  Ref<Object> driving, walking, tuning, sightseeing;
  Ref<Object> switches, demoPanel;  ///< These two open over the driving screen.
  /// The career's car on the compact dashboard has the open world's controls. All else has the panel's.
  Ref<Object> careerControls, panelControls;
  Objects compactOnly, fullOnly;    ///< By the dashboard in use.
  std::array<Objects, 3> steering;  ///< Arrows, tilt and wheel.
  Ref<Object> gearButtons;          ///< For a manual gearbox.
  Ref<Label> cameraName, prompt, sightseeingHint;
  Ref<Button> getIn, getOut;
};

class TrackVisit : public Component {
 public:
  /// Makes a camera near the car.
  using EyeMaker = Object& (*)(Object& car);

  TrackScreens screens;
  Ref<Vexa_MobileButtons30> panel;
  Ref<Vexa_DashboardInputs30> dashboard;
  Ref<Vexa_CustomizerExample30> customizer;
  Ref<Vexa_Demo30> demo;
  Ref<Vexa_EnterExitPlayer30> figure;
  /// Adds the models that a car needs once it can be entered.
  std::function<void(Vexa_CarControllerV30&)> outfit;

  void UseFullDashboard(bool full);
  void ToggleSwitches() { Show(screens.switches, !screens.switches->ActiveSelf()); }
  void ShowDemoPanel(bool shown) { Show(screens.demoPanel, shown); }
  void Tune(bool on);
  /// Holds the car, and shows the track through a camera of its own.
  void LookRound(EyeMaker makeEye, const char* hint);
  void StopLookingRound();
  void GetOut();
  void BackToGarage();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void MakeEnterable(Vexa_CarControllerV30& other) const;
  void TakeOver(Vexa_CarControllerV30& spawned);
  void FollowPlayersCar();
  void ShowScreens();
  void FollowHandbrake() const;

  std::shared_ptr<Vexa_Settings30> settings;
  bool automaticElsewhere = true;  ///< The gearbox setting, which is given back at the end.
  Ref<Vexa_Camera30> camera;
  Ref<Vexa_CarControllerV30> car, careerCar;
  Ref<Vexa_EnterExitCar30> seat;  ///< That of `car`.
  Ref<Object> roamingEye;         ///< Only while looking round.
  bool tuning = false;
  bool careerControlsShown = true;
};

}  // namespace kb
