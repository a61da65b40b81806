// While it is shown, the car on show takes its camber and ride height from two sliders.
#pragma once

#include "core/the_manager.h"
#include "engine/ui/slider.h"

namespace kb {

class TuningStanceSetter : public Component {
 public:
  static constexpr Degrees camberMultiplier = 15;
  static constexpr float kLowest = 0.02f, kHeightRange = 0.2f;  ///< Metres.

  Ref<Slider> heightSlider, camberSlider;

  Degrees Camber() const { return camberSlider->Value() * camberMultiplier; }
  float Height() const { return heightSlider->Value() * kHeightRange + kLowest; }
  /// Moves the sliders to the stance that the car has.
  void UpdateSliders();

  void OnFrame() override { TheManager::SetSuspension(Camber(), Height()); }
};

}  // namespace kb
