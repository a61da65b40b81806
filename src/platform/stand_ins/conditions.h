// How the stand-ins for a phone's services behave. A test tool changes these to see the game cope.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/system.h"

namespace kb {

enum class AdSupply {
  kManual,  ///< Each advertisement waits for a tap.
  kAuto,    ///< Each plays through and closes itself.
  kNone,    ///< None is ever ready.
};

class StandInConditions : public System {
 public:
  AdSupply ads = AdSupply::kManual;

  // Each service fails while its switch is on.
  bool adsFail = false;        ///< A ready advertisement cannot be displayed.
  bool analyticsFail = false;  ///< Unavailable, and records nothing.
  bool remoteFails = false;    ///< Unavailable.
  bool fetchFails = false;
  bool toastsFail = false;
  bool linksFail = false;
  bool signInFails = false;
  bool permissionFails = false;  ///< Denied without asking.

  /// Runs `answer` at the start of a later frame, as a real service would.
  void AnswerLater(std::function<void()> answer, int frames = 1);

  void BeginFrame() override;

 private:
  struct Answer {
    long frame = 0;
    std::function<void()> run;
  };

  std::vector<Answer> answers;
};

inline StandInConditions& Conditions() { return Service<StandInConditions>(); }

}  // namespace kb
