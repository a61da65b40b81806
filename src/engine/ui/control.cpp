#include "engine/ui/control.h"

#include <algorithm>

#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr float kDisabledAlpha = 0.4f;
constexpr float kDimmedVeil = 0.55f;  // Of ink over the face: the children beyond its edge stay bright.
constexpr TextStyle kBadgeStyle{.size = 12, .weight = FontWeight::kSemiBold, .align = TextAlign::kCentre};
constexpr float kBadgeHeight = 20;
constexpr float kBadgePadding = 6;
constexpr float kBadgeInset = 16;  // From the end of a wide control.
constexpr float kBadgeGap = 4;     // Between the badges in a wide control.

float BadgeWidth(const Ruler& ruler, std::string_view text) {
  return std::max(ruler.Measure(text, kBadgeStyle).x + 2 * kBadgePadding, kBadgeHeight);
}

/// A narrow control hangs the badges of its keys from its lower edge; a wide one keeps them inside.
bool NamesKeysBelow(const Control& control) {
  const Vec2 size = control.Bounds().Size();
  return control.showsKeys && !control.keys.empty() && size.x < 2 * size.y;
}

}  // namespace

void PaintKeyBadge(Painter& painter, Vec2 centre, std::string_view text) {
  if (!painter.showsKeyBadges) return;
  const Rect rect = Rect::FromCentre(centre, {BadgeWidth(painter, text), kBadgeHeight});
  painter.Box(rect, theme::kInk, kBadgePadding);
  painter.Outline(rect, theme::kMuted.WithAlpha(0.6f), kBadgePadding, 1);
  painter.Text(rect, text, kBadgeStyle, theme::kText);
}

Rect Control::BoundsWithBadges(bool badgesShown) const {
  Rect bounds = Bounds();
  if (badgesShown && NamesKeysBelow(*this)) bounds.min.y -= kBadgeHeight / 2;
  return bounds;
}

bool Control::Holds(std::int64_t finger) const {
  return std::ranges::find(fingers, finger, &Pointer::finger) != fingers.end();
}

std::vector<std::string> Control::HandlerNames() const {
  std::vector<std::string> names;
  onClick.AppendNames(names);
  onPress.AppendNames(names);
  onPointerDown.AppendNames(names);
  onDrag.AppendNames(names);
  onPointerUp.AppendNames(names);
  return names;
}

void Control::FingerDown(const Pointer& pointer) {
  fingers.push_back(pointer);
  onPointerDown(pointer);
  // Any handler may hide the control, which lifts its fingers there and then.
  if (IsPressed() && !std::exchange(pressAnnounced, true)) onPress(true);
  if (IsPressed()) OnFingerDown(pointer);
}

void Control::FingerMove(const Pointer& pointer) {
  const auto held = std::ranges::find(fingers, pointer.finger, &Pointer::finger);
  if (held == fingers.end()) return;
  *held = pointer;
  OnFingerMove(pointer);
  onDrag(pointer);
}

void Control::FingerUp(const Pointer& pointer, bool tapped) {
  if (std::erase_if(fingers, [&](const Pointer& held) { return held.finger == pointer.finger; }) == 0) return;
  OnFingerUp(pointer, tapped);
  onPointerUp(pointer);
  if (!IsPressed() && std::exchange(pressAnnounced, false)) onPress(false);
  if (tapped) onClick();
}

void Control::OnDisable() {
  while (IsPressed()) FingerUp(Pointer(fingers.back()), false);
}

void Control::PaintOver(Painter& painter) const {
  if (dimmed) painter.Box(Bounds(), theme::kInk.WithAlpha(kDimmedVeil), cornerRadius);
  if (!showsKeys || keys.empty()) return;
  // The badges stay where they are while the control turns.
  const glm::mat2 unturn(glm::mat3_cast(FromEuler({0, 0, -rotation})));
  const Vec2 turnsAbout = Bounds().min + Bounds().Size() * pivot;
  glm::mat3 upright(unturn);
  upright[2] = Vec3(turnsAbout - unturn * turnsAbout, 1);
  painter.placement.matrix *= upright;
  painter.placement.rotation -= rotation;
  std::vector<KeyRole> roles;
  for (const KeyFinger& key : keys) roles.push_back(key.role);
  if (painter.backStandIn == this) roles.push_back(KeyRole::kBack);
  const Vec2 size = Bounds().Size();
  if (size.x >= 2 * size.y) {
    // A wide button names its keys inside its ends, clear of its edge, of its centred face and of whatever
    // lies below it: the last key at the far end, any others in a row from the near one.
    const float y = Bounds().Centre().y;
    float from = Bounds().min.x + kBadgeInset;
    for (size_t i = 0; i + 1 < roles.size(); ++i) {
      const std::string_view text = BadgeText(roles[i]);
      const float width = BadgeWidth(painter, text);
      PaintKeyBadge(painter, {from + width / 2, y}, text);
      from += width + kBadgeGap;
    }
    const std::string_view text = BadgeText(roles.back());
    return PaintKeyBadge(painter, {Bounds().max.x - kBadgeInset - BadgeWidth(painter, text) / 2, y}, text);
  }
  for (size_t i = 0; i < roles.size(); ++i) {
    const float x = Lerp(Bounds().min.x, Bounds().max.x, (i + 0.5f) / roles.size());
    PaintKeyBadge(painter, {x, Bounds().min.y}, BadgeText(roles[i]));
  }
}

float Control::StateAlpha() const { return interactable ? 1 : kDisabledAlpha; }

}  // namespace kb
