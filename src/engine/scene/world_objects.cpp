// How the world's objects and components are made, found and destroyed.
#include "engine/scene/world.h"

namespace kb {

// The list holds pointers, so the returned reference stays good while the list grows, until
// FreeDead takes the object out. A child starts with its parent's layer and active state.
Object& World::NewObject(std::string name, Object* parent) {
  Object& object = *objects.emplace_back(new Object);
  object.name = std::move(name);
  if (parent) {
    object.parent = parent;
    object.layer = parent->layer;
    object.active = parent->active;
    parent->children.push_back(&object);
  }
  return object;
}

// Files the component under the hooks it has and offers it to the indexes that exist. Going
// through Build creates it at once when no builder is running, and otherwise leaves it in the
// queue of the one that is.
void World::Register(Component& component) {
  components.push_back(&component);
  if (component.hooks.physicsStep) stepCallers.push_back(&component);
  if (component.hooks.frame) frameCallers.push_back(&component);
  if (component.hooks.afterFrame) afterFrameCallers.push_back(&component);
  for (const auto& entry : indexes) entry.second->Offer(component);
  Build([&] { unwired.push_back(&component); });
}

void World::Build(const std::function<void()>& wire) {
  // A nested call only wires, so its components join the outer queue and wait until the whole tree
  // stands.
  if (building) return wire();

  building = true;
  try {
    wire();
  } catch (...) {
    // If the flag stayed set, every later Build would take itself for a nested one and its
    // components would never be refreshed.
    building = false;
    unwired.clear();
    throw;
  }
  building = false;

  // The queue is emptied before the walk, so a Build begun during a Refresh fills and handles a
  // list of its own.
  for (Component* component : std::exchange(unwired, {})) {
    component->wired = true;
    component->Refresh();
  }
}

std::vector<Object*> World::Roots() const {
  std::vector<Object*> roots;
  for (const auto& object : objects) {
    if (!object->parent) roots.push_back(object.get());
  }
  return roots;
}

Object* World::FindObject(std::string_view name) const {
  for (const auto& object : objects) {
    if (object->active && object->name == name) return object.get();
  }
  return nullptr;
}

std::vector<Object*> World::FindTagged(std::string_view tag) const {
  std::vector<Object*> tagged;
  for (const auto& object : objects) {
    if (object->active && object->tag == tag) tagged.push_back(object.get());
  }
  return tagged;
}

// Every last call is made before anything is freed, so a handler can still reach its neighbours. Those
// handlers may doom or make more, hence the rounds.
void World::DestroyDoomed() {
  if (!anyDoomed) return;
  const auto doomTree = [](const auto& self, Object& object) -> void {
    object.doomed = true;
    for (const auto& component : object.components) component->doomed = true;
    for (Object* child : object.children) self(self, *child);
  };

  for (bool anyCalled = true; anyCalled;) {
    for (const auto& object : objects) {
      // Only the top of a doomed tree starts a walk, which covers everything below it. Repeating
      // this each round also catches what a handler has added to a doomed object.
      if (object->doomed && !(object->parent && object->parent->doomed)) doomTree(doomTree, *object);
    }
    anyCalled = false;
    for (size_t i = 0; i < components.size(); ++i) {
      Component& component = *components[i];
      if (!component.doomed || component.dead) continue;
      // Marked before OnDestroy runs, so later rounds pass it by and the last call comes once. The
      // loop ends with a round that finds nothing new.
      anyCalled = component.dead = true;
      component.Refresh();
      if (component.created) Contained(&component, [&] { component.OnDestroy(); });
    }
  }
  anyDoomed = false;
  FreeDead();
}

void World::FreeDead() {
  const auto isDead = [](const Component& component) { return component.dead; };
  // The scheduler and the indexes let go first, while the components they ask about still exist.
  scheduler.Sweep(isDead);
  for (const auto& entry : indexes) entry.second->Remove(isDead);
  for (auto* list : {&components, &stepCallers, &frameCallers, &afterFrameCallers, &unstarted}) {
    std::erase_if(*list, [](const Component* component) { return component->dead; });
  }

  // The tree is made whole again before any destructor runs; components go before their objects.
  std::vector<std::unique_ptr<Object>> goneObjects;
  // Locals are destroyed in reverse order, so being declared after goneObjects is what makes the
  // components go first.
  std::vector<std::unique_ptr<Component>> goneComponents;
  for (auto& object : objects) {
    for (auto& component : object->components) {
      if (component->dead) goneComponents.push_back(std::move(component));
    }
    std::erase(object->components, nullptr);
    // A child that was already moved to goneObjects is still alive there, so its flag can be read.
    std::erase_if(object->children, [](const Object* child) { return child->doomed; });
    if (object->doomed) goneObjects.push_back(std::move(object));
  }
  std::erase(objects, nullptr);
}

}  // namespace kb
