// The world's list of the components of one type, so that systems find theirs without a search.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace kb {

class ComponentIndexBase {
 public:
  virtual ~ComponentIndexBase() = default;
  virtual void Offer(Component& component) = 0;
  virtual void Remove(const std::function<bool(const Component&)>& isGoing) = 0;
};

template <class T>
class ComponentIndex final : public ComponentIndexBase {
 public:
  void Offer(Component& component) override {
    if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
  }

  void Remove(const std::function<bool(const Component&)>& isGoing) override {
    std::erase_if(all, [&](const T* component) { return isGoing(*component); });
  }

  /// The live ones, filtered anew only when `version` has changed.
  const std::vector<T*>& Live(uint64_t version) {
    if (std::exchange(liveVersion, version) != version) {
      live.clear();
      for (T* component : all) {
        if (component->Component::Live()) live.push_back(component);
      }
    }
    return live;
  }

 private:
  std::vector<T*> all;
  std::vector<T*> live;
  uint64_t liveVersion = 0;
};

}  // namespace kb
