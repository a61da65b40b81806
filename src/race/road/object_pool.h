// Copies of one template that are hidden and used again instead of being destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.h"

namespace kb::race {

/// T is a component on the template's root. A copy is free while its object is switched off.
template <class T>
class ObjectPool {
 public:
  ObjectPool(std::string templatePath, int prespawned) : blueprint(std::move(templatePath)) {
    Prespawn(prespawned);
  }

  void Prespawn(int count) {
    for (int i = 0; i < count; ++i) Spawn();
  }

  /// The first free copy, or a new one. The caller shows it.
  T& Get() {
    for (const Ref<T>& copy : pool) {
      if (!copy->Owner().ActiveSelf()) return *copy;
    }
    return Spawn();
  }

 private:
  T& Spawn() {
    Object& copy = *Instantiate(blueprint);
    copy.SetActive(false);
    return *pool.emplace_back(copy.Get<T>());
  }

  std::string blueprint;
  std::vector<Ref<T>> pool;
};

}  // namespace kb::race
