// What a control calls when it is used. Each handler has a name, by which the control can be found.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace kb {

template <typename... Args>
class Handlers {
 public:
  using Function = std::function<void(Args...)>;

  /// The name is the class, the method and any fixed argument: "Menu_Control.Tap_mode(2)".
  void Add(std::string name, Function function) { entries.push_back({std::move(name), std::move(function)}); }
  void Clear() { entries.clear(); }

  /// Calls each in the order added. A handler may change the list; that counts from the next call.
  void operator()(Args... args) const {
    for (const Entry& entry : std::vector<Entry>(entries))
      Contained(nullptr, [&] { entry.function(args...); });
  }

  void AppendNames(std::vector<std::string>& names) const {
    for (const Entry& entry : entries) names.push_back(entry.name);
  }

 private:
  struct Entry {
    std::string name;
    Function function;
  };

  std::vector<Entry> entries;
};

/// Calls `call` with the event's arguments if it takes them, and otherwise with none.
template <typename Call, typename... Event>
void OfferEvent(const Call& call, const Event&... event) {
  if constexpr (std::is_invocable_v<const Call&, const Event&...>) {
    call(event...);
  } else {
    call();
  }
}

/// A handler that calls a component's method for as long as the component lives. The method is given the
/// fixed arguments and then, if it takes them, the event's: `Calling(menu, &Menu_Control::Tap_mode, 2)`.
template <typename T, typename Method, typename... Fixed>
auto Calling(Ref<T> target, Method method, Fixed... fixed) {
  return [target, method, ... fixed = std::move(fixed)](const auto&... event) {
    if (target) OfferEvent(std::bind_front(method, target.Get(), fixed...), event...);
  };
}

}  // namespace kb
