// A behaviour or a property of an object, with the calls through which the world runs it.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace kb {

class Collider;
class Object;
struct Collision;

class Component : public Referent {
 public:
  /// The object that carries this component. Not yet known in the constructor.
  Object& Owner() const { return *owner; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True between OnEnable and OnDisable: enabled, on an object that is shown.
  bool Live() const { return live; }
  /// Removes this component at the end of the frame.
  void Destroy();

  /// Runs `routine` at once up to its first wait. It goes on while the component is disabled, and dies with
  /// it.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Gives `method` a name by which delayed calls and messages reach it.
  void Expose(std::string name, std::function<void()> method);
  /// The same for a message that carries a T. One that carries anything else is ignored.
  template <class T>
  void Expose(std::string name, std::function<void(const T&)> method) {
    methods.push_back({std::move(name), [method = std::move(method)](const std::any& argument) {
                         if (const T* value = std::any_cast<T>(&argument)) method(*value);
                       }});
  }
  /// Calls the exposed method now. An unknown name does nothing.
  void Call(std::string_view name, const std::any& argument = {});

  /// Calls the exposed method after `delay`, even if the object is hidden by then. Calls stack.
  void Invoke(std::string name, Seconds delay, Clock clock = Clock::kGame);
  void InvokeRepeating(std::string name, Seconds delay, Seconds interval);
  /// Cancels the delayed calls of that name, or all of them.
  void CancelInvoke(std::string_view name = {});
  bool IsInvoking(std::string_view name) const;

  /// Once, when the object is first shown, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first OnPhysicsStep or OnFrame.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  /// While live, whenever the object or an ancestor is moved, turned, scaled or given another parent.
  virtual void OnMoved() {}

  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class World;

  struct NamedMethod {
    std::string name;
    std::function<void(const std::any&)> call;
  };

  /// Which of the frequent calls the type overrides; the others are never made.
  struct Hooks {
    bool physicsStep = false;
    bool frame = false;
    bool afterFrame = false;
    bool moved = false;
  };

  /// Makes the calls that take the component to the state its switches ask for.
  void Refresh();

  Object* owner = nullptr;
  std::vector<NamedMethod> methods;
  Hooks hooks;
  bool enabled = true;
  bool wired = false;  ///< Its builder has finished.
  bool created = false;
  bool live = false;
  bool started = false;
  bool doomed = false;  ///< Goes at the end of the frame.
  bool dead = false;    ///< Its last calls are being made.
};

}  // namespace kb
