// The base of components that exist once and are reached from anywhere.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/scene/world.h"

namespace kb {

/// T is the derived component itself.
template <class T, class Base = Component>
class Singleton : public Base {
 public:
  /// The T of the current scene, which goes with that scene. Where there is none, one is created
  /// and kept for the rest of the run.
  static T& Instance() {
    const std::scoped_lock lock(m_Lock);
    if (!m_Instance) m_Instance = World::Current().FindComponent<T>();
    if (!m_Instance) {
      Object& object = NewObject(FullTypeName(typeid(T)) + " (Singleton)");
      object.KeepAcrossScenes();
      m_Instance = object.Add<T>();
    }
    return *m_Instance;
  }

 private:
  friend T;
  Singleton() = default;

  static inline Ref<T> m_Instance;
  static inline std::recursive_mutex m_Lock;  // Recursive: a new T may ask for itself in OnCreate.
};

}  // namespace kb
