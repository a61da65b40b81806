// A part of the engine that lives as long as the world: physics, sound, input, the store.
#pragma once

#include <cassert>
#include <typeindex>

#include "engine/math/math.h"

namespace kb {

/// Hooks run in the order the systems were added. Systems outlive every component.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// Once the clocks have advanced, before any component's call of this frame.
  virtual void BeginFrame() {}
  /// After the components' OnPhysicsStep.
  virtual void StepPhysics(Seconds /*step*/) {}
  /// After the frame's physics steps, if any. `blend` is how far game time has run into the next step, in
  /// 0..1.
  virtual void FinishPhysics(float /*blend*/) {}
  /// After OnAfterFrame, destruction and any change of scene.
  virtual void EndFrame() {}
};

System* FindSystem(std::type_index type);

/// The running world's system of type T, or null.
template <class T>
T* FindService() {
  return static_cast<T*>(FindSystem(typeid(T)));
}

/// The running world's system of type T, which must have been added.
template <class T>
T& Service() {
  T* system = FindService<T>();
  assert(system && "the world has no such system");
  return *system;
}

}  // namespace kb
