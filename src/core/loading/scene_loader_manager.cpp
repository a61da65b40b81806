#include "core/loading/scene_loader_manager.h"

#include "engine/scene/world.h"

namespace kb {

void SceneLoaderManager::Open(std::string_view sceneName) {
  sceneNameToLoad = sceneName;
  World::Current().LoadScene("SceneLoader");
}

void SceneLoaderManager::OnFirstFrame() {
  Time().scale = 1;  // It may have been reached from a pause menu.
  if (readChosenCar) readChosenCar();
  World::Current().LoadScene(sceneNameToLoad.empty() ? "Menu" : sceneNameToLoad);
}

}  // namespace kb
