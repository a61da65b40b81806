// The rules of the loading scene, whose picture stays on the screen while a large place is built.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kb {

class SceneLoaderManager : public Component {
 public:
  /// The scene that opens next; the menu while it is empty. It keeps its value for the whole run.
  static inline std::string sceneNameToLoad;

  /// Opens that scene by way of the loading scene.
  static void Open(std::string_view sceneName);

  std::function<void()> readChosenCar;  ///< Brings TheManager up to date with the player record.

  void OnFirstFrame() override;
};

}  // namespace kb
