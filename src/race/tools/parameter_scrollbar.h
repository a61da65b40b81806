// A developer's slider for one of a table of named tuning values.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace kb::race {

struct FloatWrapper {
  float value = 0;
};

class ParameterScrollbar : public Component {
 public:
  Ref<Slider> scrollbar;  ///< From 0 to 1.
  Ref<Label> valueText;
  Ref<Label> nameText;  ///< Its text names the value.
  float min = 0;
  float max = 1;

  /// Puts the table back to its defaults.
  static void Initialize();
  /// The name must be in the table.
  static float Get(const std::string& name) { return data.at(name)->value; }
  void OnValueChange();

  void OnFirstFrame() override;

 private:
  static inline std::map<std::string, std::shared_ptr<FloatWrapper>> data;

  std::shared_ptr<FloatWrapper> floatWrapper = std::make_shared<FloatWrapper>();
};

}  // namespace kb::race
