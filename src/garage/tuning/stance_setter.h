// While it is shown, the car on show takes its camber and ride height from two sliders.
#pragma once

#include "core/prefs/stored_numbers.h"
#include "core/the_manager.h"
#include "engine/ui/slider.h"

namespace kb {

class TuningStanceSetter : public Component {
 public:
  Ref<Slider> heightSlider, camberSlider;

  Degrees Camber() const { return stored_law::kCamber.Stored(camberSlider->Value()); }
  float Height() const { return stored_law::kRideHeight.Stored(heightSlider->Value()); }  ///< Metres.
  /// Moves the sliders to the stance that the car has.
  void UpdateSliders();

  void OnFrame() override { TheManager::SetSuspension(Camber(), Height()); }
};

}  // namespace kb
