/*
 * Keeps the chosen index, the caption and the option buttons' marks in step: SetValue, and through
 * it Choose, ends in SetValueSilently.
 */
#include "engine/ui/dropdown.h"

namespace kb {

void Dropdown::SetValue(int wanted) {
  const int before = value;
  SetValueSilently(wanted);
  if (value != before) onValueChanged(value);
}

void Dropdown::SetValueSilently(int wanted) {
  if (options.empty()) return;
  // The early return guards this line: with no options the upper bound would be -1, below the
  // lower. With 3 options, 7 becomes 2.
  value = std::clamp(wanted, 0, static_cast<int>(options.size()) - 1);
  SetText(caption, options[value].text);
  for (const Option& option : options) {
    if (Button* button = Wired(option.button)) button->selected = &option == &options[value];
  }
}

void Dropdown::Choose(int index) {
  Close();
  SetValue(index);
}

std::vector<std::string> Dropdown::HandlerNames() const {
  std::vector<std::string> names = Control::HandlerNames();
  onValueChanged.AppendNames(names);
  return names;
}

void Dropdown::OnFingerUp(const Pointer& /*pointer*/, bool tapped) {
  if (tapped) Show(list);
}

}  // namespace kb
