// The controller of the scene "Freeroam". It pays into the player record's coins.
#pragma once

#include "core/singleton.h"
#include "freeroam/controller/freeroam_controller.h"

namespace kb {

class Menu_GamePlay : public Singleton<Menu_GamePlay, FreeroamController> {
 public:
  Ref<Label> txt_light, txt_abs, txt_esp;  ///< Each says whether its switch is on.
  Ref<Label> driftOnObject;                ///< Names the handling that a press changes to.

  int Cash() const override;
  void AddCash(int amount) override;
  int Diamonds() const override;

  /// Whether the parkour's skip has a diamond to take. Without one, the video that grants it would pay
  /// nothing, so it is not offered.
  bool CanSkip() const { return StoredDiamonds() > 0; }

 private:
  void DiamondsChanged() override;
  void ShowSwitches() override;
  int ExtraSeconds() const override { return 15 * eventLevelNoZero; }
};

}  // namespace kb
