/*
 * Restarts or switches off all the tweens of a popup together, and holds the steps behind a bar
 * that empties, a marked button and the way to the garage.
 */
#include "freeroam/hud_scripts.h"

#include "engine/animation/tween.h"
#include "freeroam/controller/freeroam_controller.h"

namespace kb {

void Replay(const Ref<Object>& popup) {
  if (!Wired(popup)) return;
  popup->SetActive(true);
  for (Tweener* tweener : popup->GetAllInChildren<Tweener>()) tweener->Restart();
}

void StopTweens(Object& object) {
  for (Tweener* tweener : object.GetAllInChildren<Tweener>()) tweener->SetEnabled(false);
}

void Select(const Ref<Button>& button, bool selected) {
  if (Wired(button)) button->selected = selected;
}

bool IsShown(const Ref<Component>& component) { return component && component->Owner().ActiveSelf(); }

void SliderDecreaseValueOverTime::OnFrame() {
  // Each frame takes off its share of the whole, so with a time of 4 a full bar loses a quarter
  // each second. The clamp holds it at 0 from then on.
  if (Wired(slider)) SetFill(slider, Clamp01(slider->fillAmount - Time().delta / time));
}

void SceneOpenerButton::OnClick() {
  if (Wired(controller)) controller->LeaveForGarage();
}

}  // namespace kb
