// Weak handles: a Ref reads as empty once its target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kb {

/// What using an empty handle throws. The world's calls into components catch it, so that the one call is cut
/// short and the game plays on.
class EmptyHandle : public std::logic_error {
 public:
  EmptyHandle() : std::logic_error("the handle is empty") {}
};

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
  /// Throws EmptyHandle when empty.
  T& operator*() const {
    if (!Get()) throw EmptyHandle();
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

/// Logs the call that an empty handle cut short, naming `caller` if there is one, and counts it as a skipped
/// step.
void ReportEmptyHandle(const Referent* caller);

/// Makes one call from the world into the game's code. If it meets an empty handle, only that call is cut
/// short: the frame, the scene and the run go on, and the report shows it. False when it was cut short.
template <class Call>
bool Contained(const Referent* caller, Call&& call) {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (const EmptyHandle&) {
    ReportEmptyHandle(caller);
    return false;
  }
}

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
