// Weak handles: a Ref reads as empty once its target is destroyed.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace kb {

/// Something a Ref can point to.
class Referent {
 public:
  Referent() = default;
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent() = default;

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<const void> life = std::make_shared<char>();
};

/// T need only be declared, except where a Ref is made from a target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) : target(pointer) {
    if (pointer) life = static_cast<const Referent*>(pointer)->life;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& live) : Ref(static_cast<T*>(&live)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), life(other.life) {}

  /// The target, or null. Do not keep the pointer beyond this frame.
  T* Get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    assert(Get() && "the handle is empty");
    return *target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  std::weak_ptr<const void> life;
};

/// Records that a step was left out for want of a reference, so that a hole in the wiring shows in tests.
void CountSkippedStep();

/// The target of a handle that should have been wired; null, and a counted skip, when it is empty.
template <class T>
T* Wired(const Ref<T>& ref) {
  T* target = ref.Get();
  if (!target) CountSkippedStep();
  return target;
}

}  // namespace kb
