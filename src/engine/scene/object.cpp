/*
 * Keeps the scene's tree, with two kinds of state that flow down it: whether an object is shown,
 * and where it is in the world. Activity is pushed down at once, and then the components are
 * refreshed. Placement is lazy: a setter changes `local`, marks the branch stale and reports the
 * move, and the world values are worked out at the next read. World-space setters convert to local
 * values through the parent and then use the same path.
 */
#include "engine/scene/object.h"

#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace kb {

Object& NewObject(std::string name) { return World::Current().NewObject(std::move(name)); }

void Show(const Ref<Object>& object, bool shown) {
  if (Object* target = Wired(object)) target->SetActive(shown);
}

void Show(const Ref<Component>& component, bool shown) {
  if (Component* target = Wired(component)) target->Owner().SetActive(shown);
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

Object& Object::AddChild(std::string childName) {
  return World::Current().NewObject(std::move(childName), this);
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // "Body/Hood" looks for "Body" here and then "Hood" below it. The first child of a name is the
  // only one followed, so a later namesake is not tried if the rest of the path fails.
  const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
  if (child == children.end()) return nullptr;
  return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
  if (newParent && newParent->IsWithin(*this)) {
    log::Error("\"{}\" cannot be put inside itself", name);
    return;
  }
  // Read before the parent changes, since the world pose depends on it.
  const Transform before = Placement();
  if (parent) {
    // Taken from the old root while the link still exists, so that a branch lifted out of a kept
    // tree is kept too.
    kept = Root().kept;
    std::erase(parent->children, this);
  }
  parent = newParent;
  if (parent) parent->children.push_back(this);

  if (keepWorldPose) {
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. SetPose then marks the
    // branch stale, which covers this write as well.
    local.scale = parent ? before.scale / parent->Scale() : before.scale;
    SetPose(before.position, before.rotation);
  } else {
    Moved();
  }
  RefreshActivity();
}

void Object::SetActive(bool value) {
  activeSelf = value;
  RefreshActivity();
}

// The whole tree changes before anything is told, so that every handler sees the same state.
void Object::RefreshActivity() {
  if (active == (activeSelf && (!parent || parent->active))) return;
  InheritActivity();
  // The list is gathered before the first call, so handlers may add components or children without
  // disturbing the loop.
  for (Component* component : ComponentsInTree()) component->Refresh();
}

void Object::InheritActivity() {
  active = activeSelf && (!parent || parent->active);
  for (Object* child : children) child->InheritActivity();
}

void Object::Destroy() { doomed = World::Current().anyDoomed = true; }

void Object::KeepAcrossScenes() {
  // This must come first, because SetParent overwrites `kept` with the old root's value.
  if (parent) SetParent(nullptr);
  kept = true;
}

void Object::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
  component->owner = this;
  component->hooks = hooks;
  components.push_back(std::move(component));
  World::Current().Register(*components.back());
}

std::vector<Component*> Object::ComponentsInTree() {
  std::vector<Component*> all;
  const auto collect = [&all](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components) all.push_back(component.get());
    for (const Object* child : object.children) self(self, *child);
  };
  collect(collect, *this);
  return all;
}

void Object::SendMessage(std::string_view message, const std::any& argument) {
  // The count is fixed at the start, so components added by a handler miss this message, and one
  // that hides the object ends the round. Indexing stays valid if the vector grows.
  for (size_t i = 0, count = components.size(); i < count && active; ++i)
    components[i]->Call(message, argument);
}

void Object::BroadcastMessage(std::string_view message, const std::any& argument) {
  for (Component* component : ComponentsInTree()) {
    if (component->Owner().active) component->Call(message, argument);
  }
}

Object& Object::SetLocalPosition(Vec3 position) {
  local.position = position;
  return Moved();
}

Object& Object::SetLocalRotation(Quat rotation) {
  local.rotation = glm::normalize(rotation);
  return Moved();
}

Object& Object::SetLocalScale(Vec3 scale) {
  local.scale = scale;
  return Moved();
}

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Object& Object::SetPose(Vec3 position, Quat rotation) {
  // Written directly so that position and rotation share the one move report made by SetRotation.
  local.position = parent ? parent->InverseTransformPoint(position) : position;
  return SetRotation(rotation);
}

const Mat4& Object::Matrix() const {
  Placement();
  return matrix;
}

const Object::Transform& Object::Placement() const {
  if (!stale) return placement;
  stale = false;
  placement = local;
  matrix = glm::mat4_cast(local.rotation);
  // Scaling the columns of the rotation makes scale act first, then rotation, then the translation
  // set below.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= local.scale[axis];
  matrix[3] = Vec4(local.position, 1);
  if (parent) {
    // This call also brings the parent's matrix up to date, so it has to precede the read of
    // `parent->matrix`.
    const Transform& above = parent->Placement();
    matrix = parent->matrix * matrix;
    placement = {Vec3(matrix[3]), above.rotation * local.rotation, above.scale * local.scale};
  }
  return placement;
}

Object& Object::Moved() {
  // The whole branch is marked before any OnMoved runs, so a handler that reads a descendant's
  // position gets the new one.
  MarkStale();
  ReportMove();
  return *this;
}

// Stopping early relies on Placement, which refreshes the ancestors along with the object: a fresh
// object never sits below a stale one once it returns.
void Object::MarkStale() {
  if (std::exchange(stale, true)) return;  // Everything below a stale object is stale already.
  for (Object* child : children) child->MarkStale();
}

void Object::ReportMove() {
  // Everything below a hidden object is hidden too, so the whole branch can be passed over.
  if (!active) return;
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->hooks.moved && components[i]->live) components[i]->OnMoved();
  }
  for (size_t i = 0; i < children.size(); ++i) children[i]->ReportMove();
}

}  // namespace kb
