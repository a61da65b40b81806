// Banners and effects that go away by themselves.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace kb::Parking {

/// Removes its object, or only hides it, some time after it is shown.
class Destroyer : public Component {
 public:
  bool isDestructable = false;
  bool isfalseonly = false;
  Seconds DestroyAfter = 0;
  Signal<> closing;  ///< Just before it hides: the parking menu refreshes its free-coin offers then.

  virtual void OFF();

  void OnCreate() override;
  void OnEnable() override;
};

/// A banner that announces the loss, and then opens the fail panel.
class Failedd : public Destroyer {
 public:
  void OFF() override;
};

/// An explosion's fireball.
class bomsphere : public Component {
 public:
  void OnFirstFrame() override;
};

/// A marker that keeps facing `target`, or else the camera.
class AlertOFF : public Component {
 public:
  Seconds DestroyAfter = 0;
  bool isDestructable = false;
  Ref<Object> target;

  void OnCreate() override;
  void OnAfterFrame() override;
};

}  // namespace kb::Parking
