/*
 * Ties a scrollbar to a shared tuning value. Initialize has to fill the table before a bar's first
 * frame, which finds its entry by the label's text; later changes write through the shared
 * pointer.
 */
#include "race/tools/parameter_scrollbar.h"

#include "engine/log/log.h"

namespace kb::race {

void ParameterScrollbar::Initialize() {
  constexpr float kTiltSensitivity = 3.6f;
  // A new table puts the value back to 3.6.
  data = {{"ACC", std::make_shared<FloatWrapper>(FloatWrapper{kTiltSensitivity})}};
}

void ParameterScrollbar::OnFirstFrame() {
  const auto entry = data.find(nameText->text);
  if (entry == data.end()) return log::Error("No tuning value \"{}\"", nameText->text);
  floatWrapper = entry->second;
  scrollbar->SetValueSilently(InverseLerp(min, max, floatWrapper->value));
  SetText(valueText, fmt::to_string(floatWrapper->value));
}

void ParameterScrollbar::OnValueChange() {
  floatWrapper->value = Lerp(min, max, scrollbar->Value());
  SetText(valueText, fmt::to_string(floatWrapper->value));
}

}  // namespace kb::race
