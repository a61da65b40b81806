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
constexpr Seconds kGivingWayTime = 0.15f;
constexpr float kReturnGap = 12;  // Kept before it comes back, so that it does not flicker at an edge.

}  // namespace

void WorldTag::OnEnable() { inUse.emplace_back(this); }

void WorldTag::OnDisable() {
  std::erase_if(inUse, [this](const Ref<WorldTag>& each) { return !each || each.Get() == this; });
}

bool WorldTag::Covered() const {
  const Vec2 size = tag->Bounds().Size() * tag->scale + (room.Empty() ? 2 * kReturnGap : 0);
  const Rect wanted = Rect::FromCentre(tag->offset, size);
  return std::ranges::any_of(inUse, [&](const Ref<WorldTag>& other) {
    return other && other->depth < depth && !other->room.Intersection(wanted).Empty();
  });
}

void WorldTag::OnAfterFrame() {
  const Camera* camera = TheManager::mainGamePlayCam.Get();
  if (!camera || !Wired(tag)) return;
  auto& interface = Service<Interface>();
  const Vec2 screen = Vec2(interface.ScreenSize()) / interface.PixelsPerUnit();
  const float distance = glm::distance(camera->Owner().Position(), Owner().Position());
  depth = distanceLabel ? 0 : distance;
  const float alpha = Clamp01(std::min((distance - nearest) / kNearFade, (farthest - distance) / kFarFade));
  const std::optional<Vec2> place = camera->WorldToViewport(Owner().Position(), screen.x / screen.y);
  const bool shown = place && alpha > 0 && Time().scale > 0;
  Show(tag, shown);
  if (!shown) {
    room = {};
    clearance = 0;
    return;
  }

  tag->offset = (*place - 0.5f) * screen;
  tag->scale = Vec2{Lerp(1.0f, kFarScale, distance / farthest)};
  if (distanceLabel) distanceLabel->text = fmt::format("{:.0f} m", distance);
  if (tag->Bounds().Empty()) interface.LayOut();

  const bool covered = Covered();
  room = covered ? Rect{} : Rect::FromCentre(tag->offset, tag->Bounds().Size() * tag->scale);
  clearance = MoveTowards(clearance, covered ? 0 : 1, Time().realDelta / kGivingWayTime);
  tag->alpha = alpha * clearance;
}

}  // namespace kb
