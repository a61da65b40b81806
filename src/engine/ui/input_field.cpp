/*
 * Keeps what is typed in a draft, which reaches the caption on Confirm.
 */
#include "engine/ui/input_field.h"

namespace kb {

void InputField::OnFingerUp(const Pointer& /*pointer*/, bool tapped) {
  if (!tapped) return;
  // Marked as unedited, so Type starts from nothing, while Erase shortens the old text and lets
  // typing go on from there.
  ShowDraft(Text(), false);
  Show(keypad);
}

void InputField::ShowDraft(std::string text, bool edited) {
  draft = std::move(text);
  typing = edited;
  kb::SetText(draftLabel, draft);
}

void InputField::Type(char character) {
  const std::string kept = typing ? draft : "";
  if (kept.size() < kLongest) ShowDraft(kept + character, true);
}

void InputField::Erase() {
  if (!draft.empty()) ShowDraft(draft.substr(0, draft.size() - 1), true);
}

void InputField::Confirm() {
  Hide(keypad);
  // Set before the handlers run, so that they read the new text.
  SetText(draft);
  onEndEdit();
}

std::vector<std::string> InputField::HandlerNames() const {
  std::vector<std::string> names = Control::HandlerNames();
  onEndEdit.AppendNames(names);
  return names;
}

}  // namespace kb
