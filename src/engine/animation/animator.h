// Plays one of several named states, chosen by name or by rules over named parameters.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kb {

/// The first state added plays whenever the animator is enabled, unless another was asked for meanwhile.
class Animator : public Component {
 public:
  struct State {
    std::string name;
    Seconds duration = 0;
    bool loops = false;
    std::function<void(Seconds)> pose;  ///< Sets whatever is animated for that moment of the state.
    std::string next;                   ///< Follows when it ends; without one its last pose is held.
  };

  /// Leaves `from` (any state, if empty) for `to` as soon as `when` holds.
  struct Transition {
    std::string from;
    std::string to;
    std::function<bool(const Animator&)> when;
  };

  std::vector<State> states;
  std::vector<Transition> transitions;
  Clock clock = Clock::kGame;
  float speed = 1;

  /// Starts that state from its beginning. An unknown name does nothing.
  void Play(std::string_view name);
  std::string_view CurrentState() const { return states.empty() ? std::string_view() : states[current].name; }

  /// A parameter that was never set reads as 0, or false.
  void SetFloat(std::string name, float value) { parameters[std::move(name)] = value; }
  float GetFloat(std::string_view name) const;
  void SetBool(std::string name, bool value) { SetFloat(std::move(name), value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  void OnFrame() override;
  void OnDisable() override;

 private:
  size_t current = 0;
  Seconds played = 0;
  std::map<std::string, float, std::less<>> parameters;
};

}  // namespace kb
