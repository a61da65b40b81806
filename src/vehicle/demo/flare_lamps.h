// Makes the flares on a car's lamps follow the car's own switches, where no open-world rules light them.
#pragma once

#include "vehicle/effects/lamp.h"

namespace kb {

/// On an object with a lens flare and a lamp: the flare takes the lamp's colour and strength.
class FlareLamp : public Component {
 public:
  /// Shows a group of flares, with a lamp behind each.
  static void Fit(Object& group, Vexa_Light30::LightType type);

  void OnFrame() override;
};

/// On the career's car, whose beam and brake lamps are TheManager's.
class CareerLamps : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool braking = false;
};

}  // namespace kb
