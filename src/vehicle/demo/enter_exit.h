// A player on foot gets into a car, and out again, by one key or by a button.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class Vexa_Camera30;
class Vexa_CarControllerV30;
class Vexa_DashboardInputs30;

/// On a car, which it holds still while nobody sits in it.
class Vexa_EnterExitCar30 : public Component {
 public:
  Ref<Object> getOutPosition;  ///< Beside the driver's door unless it is wired.
  Seconds waitTime = 1;        ///< After getting in, before the player may get out.
  bool isPlayerIn = false;

  /// Seats that player, unless the car is taken. Also reached by the message "Act".
  void Act(Ref<Object> fpsplayer);
  bool CanLeave() const { return opened && !temp; }
  /// What the key does.
  void Leave();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine Seat();
  Routine DisableDashboard();
  void GetIn();
  void GetOut();

  Ref<Vexa_CarControllerV30> carController;
  Ref<Vexa_Camera30> carCamera;
  Ref<Vexa_DashboardInputs30> dashboard;
  Ref<Object> player;
  bool opened = false;  ///< The car has been entered.
  bool temp = false;    ///< The wait after getting in is running.
};

/// On a player on foot: it looks for a car straight ahead.
class Vexa_EnterExitPlayer30 : public Component {
 public:
  enum class PlayerType { FPS, TPS };

  PlayerType playerType = PlayerType::FPS;
  Ref<Object> rootOfPlayer;  ///< The root of its own tree unless it is wired.
  float maxRayDistance = 2;  ///< m
  float rayHeight = 1;       ///< m above a third-person player's feet.
  Ref<Object> TPSCamera;     ///< Optional; shown along with the player.
  bool showGui = false;      ///< A car is within reach.

  /// What the key does.
  void Enter();
  /// Names the key while a car is within reach of a player who drives by keyboard; otherwise empty.
  std::string Prompt() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Vexa_EnterExitCar30* CarAhead() const;
};

}  // namespace kb
