#include "freeroam/challenges/world_tag.h"

#include <fmt/format.h>

#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"

namespace kb {
namespace {

constexpr float kNearFade = 6, kFarFade = 30;  // Metres.
constexpr float kFarScale = 0.65f;

}  // namespace

void WorldTag::OnAfterFrame() {
  const Camera* camera = TheManager::mainGamePlayCam.Get();
  if (!camera || !Wired(tag)) return;
  const Interface& interface = Service<Interface>();
  const Vec2 screen = Vec2(interface.ScreenSize()) / interface.PixelsPerUnit();
  const float distance = glm::distance(camera->Owner().Position(), Owner().Position());
  const float alpha = Clamp01(std::min((distance - nearest) / kNearFade, (farthest - distance) / kFarFade));
  const std::optional<Vec2> place = camera->WorldToViewport(Owner().Position(), screen.x / screen.y);
  const bool shown = place && alpha > 0 && Time().scale > 0;
  Show(tag, shown);
  if (!shown) return;

  tag->alpha = alpha;
  tag->offset = (*place - 0.5f) * screen;
  tag->scale = Vec2{Lerp(1.0f, kFarScale, distance / farthest)};
  if (distanceLabel) distanceLabel->text = fmt::format("{:.0f} m", distance);
}

}  // namespace kb
