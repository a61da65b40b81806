// The wait between two of the garage's paid videos. It runs on game time, from scene to scene.
#pragma once

#include <optional>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace kb {

class RewardedAdTimer : public Component {
 public:
  static constexpr Seconds kCooldown = 300;

  Ref<Image> sprite;  ///< Fills as the wait passes.
  Ref<Button> button;

  static void Restart() { startedTime = Time().now; }

  void OnFrame() override {
    const float value = startedTime ? static_cast<float>(Time().now - *startedTime) / kCooldown : 1;
    sprite->fillAmount = Clamp01(value);
    button->interactable = value >= 1;
  }

 private:
  static inline std::optional<double> startedTime;
};

}  // namespace kb
