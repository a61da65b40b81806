// The world's scenes, and the change from one to the next.
#include "engine/log/log.h"
#include "engine/scene/scene_load.h"

namespace kb {

void World::AddScene(SceneDefinition definition) {
  const std::string name = definition.name;
  // A second definition under the same name replaces the first.
  scenes[name] = std::move(definition);
}

bool World::HasScene(std::string_view name) const { return scenes.contains(name); }

const SceneDefinition* World::FindScene(std::string_view name) const {
  if (const auto found = scenes.find(name); found != scenes.end()) return &found->second;
  log::Error("No scene \"{}\"", name);
  return nullptr;
}

void World::LoadScene(std::string_view name) {
  // An unknown name leaves a load already under way as it was.
  if (const SceneDefinition* next = FindScene(name))
    load = std::make_unique<SceneLoad>(SceneLoad{.scene = *next});
}

void World::LoadScene(int index) {
  for (const auto& [name, definition] : scenes) {
    // A negative index matches nothing, even a definition that carries the same negative number.
    if (index >= 0 && definition.index == index) return LoadScene(name);
  }
  log::Error("No scene has the index {}", index);
}

void World::LoadSceneInBackground(std::string_view name) {
  const SceneDefinition* next = FindScene(name);
  if (!next) return;
  load.reset();  // Waits for an earlier worker, so that two never run together.
  load = std::make_unique<SceneLoad>(SceneLoad{.scene = *next, .framesLeft = SceneLoad::kBackgroundFrames});
  if (next->prepare) load->preparation = std::async(std::launch::async, next->prepare);
}

float World::LoadProgress() const {
  // With a quarter of kBackgroundFrames left this gives 0.75; with no load under way it gives 1.
  return load ? 1 - static_cast<float>(load->framesLeft) / SceneLoad::kBackgroundFrames : 1;
}

void World::Settle() {
  DestroyDoomed();
  if (load && load->framesLeft == 0) ChangeScene();
}

void World::ChangeScene() {
  const auto began = std::chrono::steady_clock::now();
  // Emptying `load` first lets a LoadScene call made during the change, say by a sceneLoaded
  // handler, stand as the next load.
  const std::unique_ptr<SceneLoad> next = std::move(load);
  if (next->preparation.valid()) {
    // Blocks until the worker is done, however few frames are left, and rethrows what prepare
    // threw.
    next->preparation.get();
  } else if (next->scene.prepare) {
    next->scene.prepare();
  }

  // The last calls of the old scene may make objects, which belong to it too.
  for (bool anyLeft = true; anyLeft;) {
    // Passes repeat until one dooms nothing, since destroying objects can make new roots. Kept
    // roots are passed over and live on into the next scene.
    for (Object* root : Roots()) {
      if (!root->kept) root->Destroy();
    }
    anyLeft = anyDoomed;
    DestroyDoomed();
  }

  scene = next->scene;
  resources.KeepArtOf([&] { Build(scene.build); });
  lastLoadMilliseconds =
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
  sceneLoaded.Emit(scene.name);
}

}  // namespace kb
