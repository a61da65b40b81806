// A choice of one text among several. A tap opens the list, and a tap on an option closes it again.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace kb {

class Dropdown : public Button {
 public:
  struct Option {
    std::string text;
    Ref<Button> button;
  };

  std::vector<Option> options;
  Ref<Label> caption;
  Ref<Object> list;
  Handlers<int> onValueChanged;

  /// The index of the chosen option.
  int Value() const { return value; }
  /// Clamps, and notifies if that changes the value.
  void SetValue(int wanted);
  /// For building a screen: the handlers do not hear of it.
  void SetValueSilently(int wanted);

  /// The player's pick from the open list.
  void Choose(int index);
  void Close() { Hide(list); }

  std::vector<std::string> HandlerNames() const override;

 private:
  void OnFingerUp(const Pointer& pointer, bool tapped) override;

  int value = 0;
};

}  // namespace kb
