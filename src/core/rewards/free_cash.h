// The free-cash ladder: each video pays the next of five amounts, and then it starts again.
#pragma once

#include <array>
#include <vector>

#include "core/singleton.h"

namespace kb {

class Pn_FreeCash : public Singleton<Pn_FreeCash> {
 public:
  static constexpr std::array kAmounts{250, 500, 750, 1000, 1500};

  std::vector<Ref<Object>> btn_cash;  ///< One for each step; only the current one is shown.
  std::vector<Ref<Object>> claimed;   ///< One for each step; shown on those paid since the ladder began.

  void Btn_Cash();

  void OnEnable() override { ShowStep(); }

 private:
  void Pay();
  void ShowStep();
};

}  // namespace kb
