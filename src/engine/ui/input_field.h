// A short text that the player types on a keypad, which a tap on the field opens.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace kb {

class InputField : public Button {
 public:
  static constexpr size_t kLongest = 7;  ///< Characters.

  Ref<Label> caption;
  Ref<Object> keypad;
  Ref<Label> draftLabel;  ///< On the keypad.
  Handlers<> onEndEdit;

  const std::string& Text() const { return Wired(caption) ? caption->text : draft; }
  /// The handlers do not hear of it.
  void SetText(std::string_view text) { kb::SetText(caption, text); }

  // The keypad's keys. The first character typed replaces the old text.
  void Type(char character);
  void Erase();
  void Confirm();
  void Cancel() { Hide(keypad); }

  std::vector<std::string> HandlerNames() const override;

 private:
  void OnFingerUp(const Pointer& pointer, bool tapped) override;
  void ShowDraft(std::string text, bool edited);

  std::string draft;
  bool typing = false;
};

}  // namespace kb
