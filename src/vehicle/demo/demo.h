// The test track's panel of demo cars and kinds of handling, and its restart key.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace kb {

class Vexa_CarControllerV30;

class Vexa_Demo30 : public Component {
 public:
  std::vector<std::string> selectableVehicles;  ///< Paths of templates.
  int selectedCarIndex = 0, selectedBehaviorIndex = 0;
  /// Tells of the new car. The old ones are hidden by then, and go at the end of the frame.
  Signal<Vexa_CarControllerV30&> spawned;

  void SelectVehicle(int index) { selectedCarIndex = index; }
  void SelectBehavior(int index) { selectedBehaviorIndex = index; }
  /// Drops the selected car, upright, in place of the player's. An index outside the list does nothing.
  void Spawn();
  /// Stores the selected handling and restarts. An unknown one does nothing.
  void InitBehavior();
  void RestartScene();
  void Quit();
};

/// Restarts the scene when R is let go.
class Vexa_ResetScene30 : public Component {
 public:
  void OnFrame() override;

 private:
  bool held = false;
};

}  // namespace kb
