#include "freeroam/challenges/world_tag.h"

#include <fmt/format.h>

#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace kb {
namespace {

constexpr float kNearFade = 6, kFarFade = 30;  // Metres.
constexpr float kFarScale = 0.65f;
constexpr Seconds kGivingWayTime = 0.15f;
constexpr float kReturnGap = 12;  // Kept before it comes back, so that it does not flicker at an edge.
/// How far its place may leave the screen, in units, while it stays pinned to the edge and fades.
constexpr float kPinnedReach = 120;

/// How far a point lies outside the screen.
float Beyond(Vec2 point, Vec2 screen) { return glm::distance(point, glm::clamp(point, Vec2{0}, screen)); }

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
  const std::optional<Vec2> place = camera->WorldToViewport(Owner().Position(), screen.x / screen.y);
  const Vec2 point = place.value_or(Vec2{0.5f}) * screen;
  const float alpha = Clamp01(std::min((distance - nearest) / kNearFade, (farthest - distance) / kFarFade)) *
                      Clamp01(1 - Beyond(point, screen) / kPinnedReach);
  bool shown = place && alpha > 0 && Time().scale > 0;
  std::optional<Rect> pinned;
  if (shown) {
    tag->scale = Vec2{Lerp(1.0f, kFarScale, distance / farthest)};
    if (distanceLabel) distanceLabel->text = fmt::format("{:.0f} m", distance);
    // Whole, within the screen's margin and clear of every control, as near its place as that allows.
    const std::span<const Rect> controls = interface.KeptClearAreas();
    std::vector<Rect> around(controls.begin(), controls.end());
    for (Rect& area : around) area = {area.min - theme::kGap, area.max + theme::kGap};
    pinned = FindClearRect(Rect::FromCentre(point, tag->Bounds().Size() * tag->scale),
                           {Vec2{theme::kScreenMargin}, screen - theme::kScreenMargin}, around);
    shown = pinned.has_value();
  }
  Show(tag, shown);
  if (!shown) {
    room = {};
    clearance = 0;
    return;
  }

  tag->offset = pinned->Centre() - screen / 2.0f;
  const bool covered = Covered();
  room = covered ? Rect{} : Rect::FromCentre(tag->offset, pinned->Size());
  clearance = MoveTowards(clearance, covered ? 0 : 1, Time().realDelta / kGivingWayTime);
  tag->alpha = alpha * clearance;
}

}  // namespace kb
