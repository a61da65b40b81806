/*
 * Decides when a component's lifecycle calls are made and lets its methods be reached by name.
 * Refresh compares the state the switches ask for with `live` and makes calls only for a
 * difference; SetEnabled and a change in the object's activity both lead to it. Routines and
 * delayed calls are handed to the world's scheduler with this component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace kb {

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::Refresh() {
  if (!wired) return;
  if (!created && !dead && owner->Active()) {
    // Set before the call so that a handler may re-enter. If OnCreate calls SetEnabled(false), the
    // inner Refresh finds nothing to do, and the outer one then works out `shouldLive` as false
    // and skips OnEnable.
    created = true;
    Contained(this, [this] { OnCreate(); });
  }
  const bool shouldLive = created && enabled && !dead && owner->Active();
  if (shouldLive == live) return;

  World& world = World::Current();
  live = shouldLive;
  // ComponentIndex filters its live list again only when the version it is given has changed.
  ++world.activityVersion;
  if (live) {
    if (!started) world.unstarted.push_back(this);
    Contained(this, [this] { OnEnable(); });
  } else {
    Contained(this, [this] { OnDisable(); });
  }
}

void Component::Destroy() { doomed = World::Current().anyDoomed = true; }

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::Current().scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { World::Current().scheduler.StopAll(*this); }

void Component::Expose(std::string name, std::function<void()> method) {
  methods.push_back({std::move(name), [method = std::move(method)](const std::any&) { method(); }});
}

void Component::Call(std::string_view name, const std::any& argument) {
  const auto found = std::ranges::find(methods, name, &NamedMethod::name);
  if (found == methods.end()) return;
  const auto call = found->call;  // The method may expose others, which moves the list.
  call(argument);
}

void Component::Invoke(std::string name, Seconds delay, Clock clock) {
  World::Current().scheduler.Schedule(
      {.owner = this, .name = std::move(name), .clock = clock, .due = Time().Now(clock) + delay});
}

void Component::InvokeRepeating(std::string name, Seconds delay, Seconds interval) {
  World::Current().scheduler.Schedule(
      {.owner = this, .name = std::move(name), .due = Time().now + delay, .interval = interval});
}

void Component::CancelInvoke(std::string_view name) { World::Current().scheduler.Cancel(*this, name); }

bool Component::IsInvoking(std::string_view name) const {
  return World::Current().scheduler.IsScheduled(*this, name);
}

}  // namespace kb
