// A node of the scene's tree: a name, a tag, a layer, a place in space and the components it carries.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kb {

class Object : public Referent {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  ///< 0..31, for the masks of cameras and casts. A new child takes its parent's.

  Object* Parent() const { return parent; }
  const std::vector<Object*>& Children() const { return children; }
  Object& Root();
  Object& AddChild(std::string childName);
  /// The descendant at a path of names such as "Body/Hood", or null.
  Object* Find(std::string_view path) const;
  /// True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;
  /// Makes it the last child of `newParent`, or a root. It stays where it is in the world unless told not to.
  void SetParent(Object* newParent, bool keepWorldPose = true);

  /// Its own switch.
  bool ActiveSelf() const { return activeSelf; }
  /// Whether it is shown: switched on, and so are all its ancestors.
  bool Active() const { return active; }
  void SetActive(bool value);
  /// Destroys it and its descendants at the end of the frame. Twice is harmless.
  void Destroy();
  /// Makes it a root that survives changes of scene.
  void KeepAcrossScenes();

  /// Adds a component. Inside a builder its creation waits until the whole tree is wired; elsewhere it runs
  /// now.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    using Inherited = void (Component::*)();
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), {
      .physicsStep = !requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>;
  }
  , .frame = !requires {
    { &T::OnFrame } -> std::same_as<Inherited>;
  }
  , .afterFrame = !requires {
    { &T::OnAfterFrame } -> std::same_as<Inherited>;
  }
  , .moved = !requires {
    { &T::OnMoved } -> std::same_as<Inherited>;
  }});
return component;
}  // namespace kb

const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

/// Its first T, or null.
template <class T>
T* Get() const {
  for (const auto& component : components) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

/// The T on it or on its nearest ancestor that has one, or null.
template <class T>
T* GetInParents() const {
  T* found = Get<T>();
  return found || !parent ? found : parent->GetInParents<T>();
}

/// Every T on it and below it, hidden or not, parents first.
template <class T>
std::vector<T*> GetAllInChildren() {
  std::vector<T*> all;
  for (Component* component : ComponentsInTree()) {
    if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
  }
  return all;
}

/// Calls the method exposed under that name on each of its components. Nobody need listen.
void SendMessage(std::string_view message, const std::any& argument = {});
/// The same for it and every shown object below it.
void BroadcastMessage(std::string_view message, const std::any& argument = {});

Vec3 LocalPosition() const { return local.position; }
Quat LocalRotation() const { return local.rotation; }
Vec3 LocalScale() const { return local.scale; }
Vec3 LocalEuler() const { return ToEuler(local.rotation); }
Object& SetLocalPosition(Vec3 position);
Object& SetLocalRotation(Quat rotation);
Object& SetLocalScale(Vec3 scale);
Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }

Vec3 Position() const { return Placement().position; }
Quat Rotation() const { return Placement().rotation; }
/// The product of the scales down the tree.
Vec3 Scale() const { return Placement().scale; }
Vec3 Euler() const { return ToEuler(Rotation()); }
Object& SetPose(Vec3 position, Quat rotation);
Object& SetPosition(Vec3 position);
Object& SetRotation(Quat rotation);
Object& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
Object& LookAt(Vec3 point, Vec3 up = kUp) { return SetRotation(LookRotation(point - Position(), up)); }

Vec3 Right() const { return Rotation() * kRight; }
Vec3 Up() const { return Rotation() * kUp; }
Vec3 Forward() const { return Rotation() * kForward; }
/// From its own space to the world's.
const Mat4& Matrix() const;
Vec3 TransformPoint(Vec3 point) const { return Matrix() * Vec4(point, 1); }
Vec3 InverseTransformPoint(Vec3 point) const { return glm::inverse(Matrix()) * Vec4(point, 1); }

private:
friend class World;

struct Transform {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

Object() = default;
void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
std::vector<Component*> ComponentsInTree();
void InheritActivity();
void RefreshActivity();
const Transform& Placement() const;
void MarkStale();
void ReportMove();
Object& Moved();

Object* parent = nullptr;
std::vector<Object*> children;
std::vector<std::unique_ptr<Component>> components;
Transform local;
mutable Transform placement;  ///< In the world; with `matrix`, worked out when asked for.
mutable Mat4 matrix{1};
mutable bool stale = true;
bool activeSelf = true;
bool active = true;
bool kept = false;
bool doomed = false;
}
;

/// A new root object in the running world.
Object& NewObject(std::string name);

/// Shows or hides the object, or the object that carries the component. An empty handle is a counted skip.
void Show(const Ref<Object>& object, bool shown = true);
void Show(const Ref<Component>& component, bool shown = true);
inline void Hide(const Ref<Object>& object) { Show(object, false); }
inline void Hide(const Ref<Component>& component) { Show(component, false); }

}  // namespace kb
