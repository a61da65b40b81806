// The running game: its objects, scenes, systems and clocks. There is one world at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component_index.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/signal.h"
#include "engine/scene/system.h"
#include "engine/scene/wall_clock.h"

namespace kb {

/// A type's name as objects are named after it: "Parking.Gmanager" for kb::Parking::Gmanager.
std::string FullTypeName(const std::type_info& type);

struct SceneDefinition {
  std::string name;
  int index = -1;  ///< For the scenes that are also loaded by number.
  std::function<void()> build;
  /// Optional slow work that touches no object, such as generating art. It runs before `build`, on a
  /// worker thread when the scene is loaded in the background.
  std::function<void()> prepare;
};

struct WorldOptions {
  uint64_t seed = 1;
  /// The date at launch, which then follows the world's real time. Without it the system's clock is read.
  std::optional<DateTime> utcAtLaunch;
};

class World {
 public:
  explicit World(WorldOptions worldOptions = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  FrameTime time;
  Random random;
  Resources resources;
  /// Emitted with the scene's name once it is built and created.
  Signal<const std::string&> sceneLoaded;

  template <std::derived_from<System> T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& system = *owned;
    systems.emplace_back(typeid(T), std::move(owned));
    return system;
  }
  System* FindSystem(std::type_index type) const;

  /// Runs one frame that took `realSeconds`.
  void Frame(Seconds realSeconds = 1.0f / kFramesPerSecond);
  /// Tell every created component on a shown object.
  void Pause();
  void Resume();
  void Quit();

  void AddScene(SceneDefinition definition);
  bool HasScene(std::string_view name) const;
  /// Changes the scene at the end of this frame. An unknown one is a logged error.
  void LoadScene(std::string_view name);
  void LoadScene(int index);
  /// Changes the scene half a second of frames from now, preparing it meanwhile on a worker thread.
  void LoadSceneInBackground(std::string_view name);
  /// How far that load has come, in 0..1; 1 when there is none.
  float LoadProgress() const;
  /// Carries out waiting destructions and a waiting change of scene. For callers outside a frame.
  void Settle();
  const std::string& SceneName() const { return scene.name; }
  int SceneIndex() const { return scene.index; }

  /// Runs `wire`, and only then creates the components it added, in the order it added them.
  void Build(const std::function<void()>& wire);
  Object& NewObject(std::string name, Object* parent = nullptr);
  /// The objects without a parent, oldest first.
  std::vector<Object*> Roots() const;
  /// The first shown object of that name, or null.
  Object* FindObject(std::string_view name) const;
  /// Every shown object with that tag.
  std::vector<Object*> FindTagged(std::string_view tag) const;

  /// Every live component that is a T, oldest first. Cheap, but copy it before running game code over it.
  template <class T>
  const std::vector<T*>& Active() {
    std::unique_ptr<ComponentIndexBase>& index = indexes[typeid(T)];
    if (!index) {
      index = std::make_unique<ComponentIndex<T>>();
      for (Component* component : components) index->Offer(*component);
    }
    return static_cast<ComponentIndex<T>&>(*index).Live(activityVersion);
  }

  /// The oldest T on a shown object, enabled or not, created or about to be; or null.
  template <class T>
  T* FindComponent() const {
    for (Component* component : components) {
      if (T* found = dynamic_cast<T*>(component); found && !component->dead && component->Owner().Active())
        return found;
    }
    return nullptr;
  }

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  /// Moves an injected date on by time in which no frames ran, as the system's clock does by itself.
  void SkipCalendar(double seconds) { skippedSeconds += seconds; }

  size_t ObjectCount() const { return objects.size(); }
  int SkippedSteps() const { return skippedSteps; }
  float LastLoadMilliseconds() const { return lastLoadMilliseconds; }

 private:
  friend class Component;
  friend class Object;
  friend void CountSkippedStep();
  struct SceneLoad;

  void Register(Component& component);
  void RunFirstFrames();
  void RunPhysics(Seconds gameSeconds);
  void CallEach(const std::vector<Component*>& list, void (Component::*call)());
  void Tell(void (Component::*call)());
  void DestroyDoomed();
  void FreeDead();
  const SceneDefinition* FindScene(std::string_view name) const;
  void ChangeScene();

  WorldOptions options;
  double skippedSeconds = 0;
  std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems;
  Scheduler scheduler;

  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Component*> components;  ///< All of them, oldest first.
  std::vector<Component*> stepCallers, frameCallers, afterFrameCallers;
  std::vector<Component*> unwired;    ///< Added by the builder that is running.
  std::vector<Component*> unstarted;  ///< Enabled, and waiting for their first frame.
  std::unordered_map<std::type_index, std::unique_ptr<ComponentIndexBase>> indexes;
  uint64_t activityVersion = 1;  ///< Rises whenever a component becomes live or stops being so.
  bool building = false;
  bool anyDoomed = false;
  double unsimulated = 0;  ///< Game seconds that physics has yet to cover.

  std::map<std::string, SceneDefinition, std::less<>> scenes;
  SceneDefinition scene;
  std::unique_ptr<SceneLoad> load;
  float lastLoadMilliseconds = 0;
  int skippedSteps = 0;
};

}  // namespace kb
