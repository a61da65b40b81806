/*
 * Turns touches and held keys into finger-down, move and up calls on controls. Route first drops
 * holders that can no longer be used, then runs each touch through Down, Move and Lift, and last
 * the keys, which act as fingers with made-up positions. All share the captures map, where an
 * entry lasts from press to lift and names the control that holds the finger. That holder can
 * change midway, when OfferToScrollView gives a drag to a surrounding view.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"

namespace kb {
namespace {

constexpr float kTapTravel = 16;  ///< A finger that goes further, in interface units, is dragging.

// Counts up from the lowest FingerId, which gives each role a finger of its own among the
// captures.
FingerId FingerOfKey(KeyRole role) { return std::numeric_limits<FingerId>::min() + static_cast<int>(role); }

const KeyFinger* KeyOf(const Control& control, KeyRole role) {
  const auto found = std::ranges::find(control.keys, role, &KeyFinger::role);
  return found == control.keys.end() ? nullptr : &*found;
}

// Only the offset from the centre is turned, so the point keeps its distance from it.
Vec2 Circled(Vec2 point, Vec2 centre, Degrees clockwise) {
  return centre + Vec2(FromEuler({0, 0, -clockwise}) * Vec3(point - centre, 0));
}

bool Answers(const Control* control, KeyRole role) {
  return control && control->interactable && KeyOf(*control, role);
}

// Multiplies the alpha of the widget and of those above it, so two at 0.5 count as 0.25. It needs
// no layout, which lets ReleaseUnusable ask it every frame.
bool FadedOut(const Widget& widget) {
  Placement placement;
  for (const Object* object = &widget.Owner(); object; object = object->Parent()) {
    if (const Widget* above = object->Get<Widget>()) placement.alpha *= above->alpha;
  }
  return placement.FadedOut();
}

bool WithinReach(const Layout& layout, const Widget& widget) {
  const Layout::Entry* entry = layout.Find(widget);
  return entry && FindTouchPoint(layout, *entry);
}

/// The topmost control that answers `answering` and that a finger could reach, for a stroke of `role`.
std::optional<KeyLanding> FindLandingOf(const Layout& layout, KeyRole role, KeyRole answering) {
  // Later entries lie on top, hence the reverse walk. `role` matters only for telling whether the
  // control stands in for another key.
  for (const Layout::Entry& entry : layout.Entries() | std::views::reverse) {
    auto* control = dynamic_cast<Control*>(entry.widget);
    if (!Answers(control, answering) || !FindTouchPoint(layout, entry)) continue;
    return KeyLanding{control, *KeyOf(*control, answering), entry.VisibleArea(), role != answering};
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyLanding> FindKeyLanding(const std::function<const Layout&()>& layOut, KeyRole role) {
  const auto answers = [](KeyRole answering) {
    return std::ranges::any_of(World::Current().Active<Control>(),
                               [answering](const Control* control) { return Answers(control, answering); });
  };
  // Laying out costs more than asking every control, and most keys find none.
  if (answers(role)) {
    if (auto landing = FindLandingOf(layOut(), role, role)) return landing;
  }
  // Where nothing answers the back key it presses the pause control, since a desktop player pauses with
  // Escape.
  if (role == KeyRole::kBack && answers(KeyRole::kPause))
    return FindLandingOf(layOut(), role, KeyRole::kPause);
  return std::nullopt;
}

std::optional<Vec2> FindTouchPoint(const Layout& layout, const Layout::Entry& entry) {
  const Rect area = entry.VisibleArea();
  // Nine points are tried, the middle first, so a widget with its middle covered can still be
  // reached. In an area 100 wide from 0, x is 50, then 20, then 80.
  for (float y : {0.5f, 0.8f, 0.2f}) {
    for (float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 point = area.min + area.Size() * Vec2{x, y};
      if (layout.TouchedAt(point) == entry.widget) return point;
    }
  }
  return std::nullopt;
}

void TouchRouter::Route(const Input& input, float pixelsPerUnit) {
  ReleaseUnusable();
  for (const Touch& touch : input.Touches()) {
    const Vec2 position = touch.position / pixelsPerUnit;
    if (touch.phase == TouchPhase::kDown) Down(touch.finger, position);
    const auto found = captures.find(touch.finger);
    if (found == captures.end()) continue;

    Capture& capture = found->second;
    if (touch.phase == TouchPhase::kCancel) {
      // Lift takes the entry out of the map, so `capture` must not be used after it.
      Lift(touch.finger, false);
      continue;
    }
    // The last stretch is moved before lifting, so it still counts towards the travel that rules
    // out a tap. Right after Down the position is unchanged and Move does nothing.
    Move(capture, position);
    if (touch.phase == TouchPhase::kUp) Lift(touch.finger, true);
  }
  for (int role = 0; role < kKeyRoleCount; ++role) RouteKey(input, static_cast<KeyRole>(role));
}

void TouchRouter::ReleaseUnusable() {
  for (auto& [finger, capture] : captures) {
    Control* holder = capture.holder.Get();
    if (!holder || (holder->Holds(finger) && holder->interactable && !FadedOut(*holder))) continue;
    // The entry stays in the map without a holder, so the rest of a touch does not reach the
    // control again. A key's empty entry is lifted by RouteKey, which may then land the key anew.
    capture.holder = nullptr;
    holder->FingerUp(capture.pointer, false);
  }
}

void TouchRouter::Down(FingerId finger, Vec2 position) {
  Widget* touched = layOut().TouchedAt(position);
  if (!touched) return;
  // The capture is kept even when the widget is no usable control, so that a drag begun on it can
  // still scroll a view around it.
  Capture& capture = captures[finger] = {touched, nullptr, {.finger = finger, .position = position}};
  if (auto* control = dynamic_cast<Control*>(touched); control && control->interactable) {
    capture.holder = control;
    control->FingerDown(capture.pointer);
  }
}

void TouchRouter::Move(Capture& capture, Vec2 position) {
  Pointer& pointer = capture.pointer;
  if (position == pointer.position) return;
  pointer.delta = position - pointer.position;
  pointer.travel += pointer.delta;
  pointer.position = position;
  // The travel is the net distance from the start: 10 out and 10 back is still a tap, while 20 one
  // way is a drag. Once set, `dragged` stays set, so the drag is offered to a scroll view only
  // once.
  if (!capture.dragged && glm::length(pointer.travel) > kTapTravel) {
    capture.dragged = true;
    OfferToScrollView(capture);
  }
  if (capture.holder) capture.holder->FingerMove(pointer);
}

void TouchRouter::Lift(FingerId finger, bool mayTap) {
  // The finger must have an entry, which both callers look up first. It leaves the map before any
  // handler runs.
  const Capture capture = captures.extract(finger).mapped();
  Control* holder = capture.holder.Get();
  if (!holder || !holder->Holds(finger)) return;
  // The layout is asked again here, since the control may have been covered or removed since the
  // press.
  const bool tap = mayTap && !capture.dragged && holder->interactable && WithinReach(layOut(), *holder);
  if (tap) tapped.Emit(*holder);
  holder->FingerUp(capture.pointer, tap);
}

void TouchRouter::OfferToScrollView(Capture& capture) {
  Pointer& pointer = capture.pointer;
  if (!capture.origin || (capture.holder && capture.holder->KeepsDrag(pointer.travel))) return;
  // The search starts above the touched widget and takes the nearest view that scrolls the way of
  // the drag. An upright drag inside a sideways view thus passes on to a column around it.
  for (Object* object = capture.origin->Owner().Parent(); object; object = object->Parent()) {
    ScrollView* view = object->Get<ScrollView>();
    if (!view || !view->Live() || !view->interactable || !view->KeepsDrag(pointer.travel)) continue;
    // The old holder is let go without a tap before the view takes the finger.
    if (capture.holder) capture.holder->FingerUp(pointer, false);
    capture.holder = view;
    view->FingerDown(pointer);
    pointer.delta = pointer.travel;  // The content catches up with the finger.
    return;
  }
}

void TouchRouter::RouteKey(const Input& input, KeyRole role) {
  const FingerId finger = FingerOfKey(role);
  if (const auto found = captures.find(finger); found != captures.end()) {
    // While the key is held its finger stays down, and a circling one is turned about the
    // control's centre once per call. A released key, or one that lost its holder, falls through
    // to Lift.
    if (Capture& capture = found->second; capture.holder && input.Held(role)) {
      if (const KeyFinger* key = KeyOf(*capture.holder, role); key && key->circling != 0)
        Move(capture, Circled(capture.pointer.position, capture.holder->Bounds().Centre(), key->circling));
      return;
    }
    Lift(finger, true);
  }
  // A pedal that appears under a held key is pressed, but leaving or pausing takes a fresh stroke.
  const bool needsFreshStroke = role == KeyRole::kBack || role == KeyRole::kPause;
  // Cleared before landing, so a new stroke that finds no control does not keep the answer of the
  // last one.
  if (input.Pressed(role)) landed.reset(static_cast<int>(role));
  if (needsFreshStroke ? input.Pressed(role) : input.Held(role)) LandKey(finger, role);
}

void TouchRouter::LandKey(FingerId finger, KeyRole role) {
  const std::optional<KeyLanding> landing = FindKeyLanding(layOut, role);
  if (!landing) return;
  landed.set(static_cast<int>(role));
  const Rect area = landing->area;
  const Vec2 place = area.min + area.Size() * landing->key.landing;
  // There is no origin, so a key's drag is not handed to a scroll view.
  Capture& capture = captures[finger] = {nullptr, landing->control, {.finger = finger, .position = place}};
  landing->control->FingerDown(capture.pointer);
  // On an area of 100 by 100, a drag of {0, 0.3} moves the finger 30 up, which is over 16, so the
  // release is no tap. A zero drag leaves it in place.
  Move(capture, place + area.Size() * landing->key.drag);
}

}  // namespace kb
