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

void WorldTag::OnCreate() {
  // The first caption in use places them all, the nearest first, so that each gives way to where the
  // nearer ones are now.
  if (auto* interface = FindService<Interface>()) {
    interface->laidOut.Connect(*this, [this] {
      const auto first = std::ranges::find_if(inUse, [](const Ref<WorldTag>& each) { return bool(each); });
      if (first == inUse.end() || first->Get() != this) return;
      std::vector<WorldTag*> shown;
      for (const Ref<WorldTag>& each : inUse) {
        if (each && Wired(each->tag) && each->tag->Owner().Active()) shown.push_back(each.Get());
      }
      std::ranges::stable_sort(shown, {}, &WorldTag::depth);
      for (WorldTag* each : shown) each->KeepClear();
    });
  }
}

void WorldTag::OnEnable() {
  inUse.emplace_back(this);
  // Shown in its first frame, it fades in as one does that comes into view.
  room = {};
  clearance = 0;
  judgedAt = Time().realNow;
}

void WorldTag::OnDisable() {
  std::erase_if(inUse, [this](const Ref<WorldTag>& each) { return !each || each.Get() == this; });
}

bool WorldTag::Covered(const Rect& place) const {
  const Rect wanted = Rect::FromCentre(place.Centre(), place.Size() + (room.Empty() ? 2 * kReturnGap : 0));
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
  seen = Clamp01(std::min((distance - nearest) / kNearFade, (farthest - distance) / kFarFade)) *
         Clamp01(1 - Beyond(point, screen) / kPinnedReach);
  const bool shown = place && seen > 0 && Time().scale > 0;
  Show(tag, shown);
  if (!shown) {
    room = {};
    clearance = 0;
    judgedAt = Time().realNow;
    return;
  }
  tag->scale = Vec2{Lerp(1.0f, kFarScale, distance / farthest)};
  if (distanceLabel) distanceLabel->text = fmt::format("{:.0f} m", distance);
  // Where it would like to be. The layout measures it there, and then it keeps clear of the rest.
  tag->offset = point - screen / 2.0f;
}

void WorldTag::KeepClear() {
  auto& interface = Service<Interface>();
  const Vec2 screen = Vec2(interface.ScreenSize()) / interface.PixelsPerUnit();
  const Rect laidOut = Rect::FromCentre(tag->Bounds().Centre(), tag->Bounds().Size() * tag->scale);
  // Whole, within the screen's margin and a gap away from every control, as near its place as that allows.
  const std::optional<Rect> clear =
      FindClearRect(laidOut, {Vec2{theme::kScreenMargin}, screen - theme::kScreenMargin},
                    interface.KeptClearAreas(), theme::kGap);
  const bool covered = !clear || Covered(*clear);
  const auto since = static_cast<float>(Time().realNow - judgedAt);
  judgedAt = Time().realNow;
  // Without a clear place it is not seen, and it comes back as it first appears.
  clearance = clear ? MoveTowards(clearance, covered ? 0 : 1, since / kGivingWayTime) : 0;
  room = covered ? Rect{} : *clear;
  tag->alpha = seen * clearance;
  interface.MoveLaidOut(*tag, clear ? clear->Centre() - laidOut.Centre() : Vec2{0});
}

}  // namespace kb
