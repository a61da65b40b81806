// How the driving controls look in every place. Each has its key but no handler and no anchor.
#pragma once

#include "engine/ui/element.h"

namespace kb::hud {

kit::Node<Button> GasPedal();
kit::Node<Button> BrakePedal();
kit::Node<Button> Handbrake();
/// `tank` is the ring round it, whose `fillAmount` is what is left.
kit::Node<Button> Booster(Ref<Image>& tank);
/// `side` is KeyRole::kLeft or kRight.
kit::Node<Button> Arrow(KeyRole side);
/// A held key winds it on, as a finger that circles it would.
kit::Node<Control> Wheel();

/// Speed and gear inside an arc of revolutions.
class Gauge : public Widget {
 public:
  Ref<Label> speedLabel, unitLabel, gearLabel;
  float revolutions = 0;  ///< 0..1

  void Paint(Painter& painter) const override;
};

/// A gauge for the caller to fill.
kit::Node<Gauge> GaugeFace();

}  // namespace kb::hud
