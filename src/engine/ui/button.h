// A control that shows its state: it dips when pressed, and can be marked as selected or locked.
#pragma once

#include "engine/ui/control.h"

namespace kb {

class Button : public Control {
 public:
  bool selected = false;  ///< Ringed in the selection colour.
  bool locked = false;    ///< Veiled, with a padlock. It still answers: the rules decide what a tap means.

  void Paint(Painter& painter) const override;
  void PaintOver(Painter& painter) const override;
  float StateScale() const override;
};

}  // namespace kb
