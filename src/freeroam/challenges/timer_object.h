// The clock of a timed challenge.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kb {

class FreeroamController;

/// Minutes, seconds and hundredths, to the nearest hundredth: "01:30:50".
std::string ClockText(Seconds time);

/// Counts game time down on its owner's `currentTimerLabel`. At zero it fails the run and hides itself.
class TimerObject : public Component {
 public:
  Seconds time = 0;
  Ref<FreeroamController> mc;

  void OnFrame() override;
};

}  // namespace kb
