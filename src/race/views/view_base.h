// What the race's screens share: they show values and raise actions, which the race's flow binds.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace kb::race {

using Action = std::function<void()>;

/// An unbound action does nothing.
template <class... Args>
void Raise(const std::function<void(Args...)>& action, std::type_identity_t<Args>... arguments) {
  if (action) action(arguments...);
}

class ViewBase : public Component {
 public:
  virtual void Show() { Owner().SetActive(true); }
  virtual void Hide() { Owner().SetActive(false); }
};

}  // namespace kb::race
