// Small behaviours of the free-roam screens, and the way their popups are played.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace kb {

class FreeroamController;

/// Shows the object, and plays every tween on it and below it from the start.
void Replay(const Ref<Object>& popup);
void StopTweens(Object& object);
/// Marks a button as the choice in force, or not.
void Select(const Ref<Button>& button, bool selected);
/// Whether its own switch is on, whatever those of its ancestors are.
bool IsShown(const Ref<Component>& component);

/// Empties a bar in `time`.
class SliderDecreaseValueOverTime : public Component {
 public:
  Ref<Image> slider;
  Seconds time = 1;

  void OnFrame() override;
};

/// The button of the shop prompt. Both shops are in the garage.
class SceneOpenerButton : public Component {
 public:
  std::string sceneName;  ///< The shop whose prompt is showing.
  Ref<FreeroamController> controller;

  void OnClick();
};

class DisableObjectButton : public Component {
 public:
  Ref<Object> objectToDisable;

  void OnClick() { Hide(objectToDisable); }
};

}  // namespace kb
