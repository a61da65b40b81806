// The base of components of which only the first lives on; it survives changes of scene unless told not to.
#pragma once

#include "core/singleton.h"

namespace kb::race {

/// T is the derived component itself.
template <class T>
class SingletonComponent : public Component {
 public:
  bool keepAcrossScenes = true;

  /// The registered one, else one found in the scene, else a new one.
  static T& Instance() {
    if (!instance) {
      T* found = World::Current().FindComponent<T>();
      (found ? *found : NewObject(FullTypeName(typeid(T))).Add<T>()).Register();
    }
    return *instance;
  }
  static bool IsInstanceExisting() { return static_cast<bool>(instance); }

  void OnCreate() override {
    isDuplicateIntance = instance && instance.Get() != this;
    isDuplicateIntance ? Owner().Destroy() : Register();
  }

 protected:
  static inline Ref<T> instance;
  bool isDuplicateIntance = false;

 private:
  friend T;
  SingletonComponent() = default;

  void Register() {
    instance = static_cast<T*>(this);
    if (keepAcrossScenes) Owner().KeepAcrossScenes();
  }
};

}  // namespace kb::race
