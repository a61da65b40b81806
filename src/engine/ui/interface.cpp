/*
 * Lays the widgets out into a flat list of entries and works from that list to paint, to route
 * touches and keys, and to find controls. Paint and the queries about widgets lay out afresh
 * first, except KeptClearAreas, which reuses a layout already made in this frame. The layout is in
 * interface units; ControlInfo and AreaOf are scaled to window pixels, while KeptClearAreas stays
 * in units.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_router.h"

namespace kb {
namespace {

/// Paints an entry and its descendants.
void PaintTree(const std::vector<Layout::Entry>& entries, size_t index, Painter& painter) {
  const Layout::Entry& entry = entries[index];
  // A faded-out entry hides its whole branch, whereas one that is merely clipped or not shown
  // still has its children visited.
  if (entry.placement.FadedOut()) return;
  const bool seen = entry.Shows() && !entry.VisibleArea().Empty();
  painter.placement = entry.placement;
  if (seen) entry.widget->Paint(painter);
  // An entry's `end` is the index just past its descendants, so the loop steps from child to
  // child: if entry 0 ends at 5 and entry 1 at 4, the children of entry 0 are 1 and 4.
  for (size_t i = index + 1; i < entry.end; i = entries[i].end) PaintTree(entries, i, painter);
  // The children have left their own placement in the painter.
  painter.placement = entry.placement;
  if (seen) entry.widget->PaintOver(painter);
}

Rect Scaled(const Rect& rect, float factor) { return {rect.min * factor, rect.max * factor}; }

ControlInfo Inspect(Control& control, const Layout& layout, float pixelsPerUnit) {
  ControlInfo info;
  info.control = control;
  info.name = control.Owner().name;
  info.handlers = control.HandlerNames();

  const Layout::Entry* entry = layout.Find(control);
  if (!entry || !entry->Shows()) {
    info.reach = Reach::kHidden;
    return info;
  }
  info.area = Scaled(entry->VisibleArea(), pixelsPerUnit);
  if (entry->VisibleArea().Empty()) {
    info.reach = Reach::kOffScreen;
  } else if (const std::optional<Vec2> point = FindTouchPoint(layout, *entry)) {
    info.reach = control.interactable ? Reach::kReachable : Reach::kDisabled;
    info.position = *point * pixelsPerUnit;
  } else {
    info.reach = Reach::kCovered;
    if (const Widget* cover = layout.TouchedAt(entry->VisibleArea().Centre()))
      info.coveredBy = cover->Owner().name;
  }
  return info;
}

bool IsCalled(const Control& control, std::string_view name) {
  // A handler's class may be given without its namespace: "GameUI.Home" for "Parking.GameUI.Home".
  const auto matches = [name](std::string_view handler) {
    // Only the part up to the handler's first dot may be left out, and only by a name that has a
    // dot itself: "Home" does not match "GameUI.Home".
    return handler == name || (name.find('.') != name.npos && handler.substr(handler.find('.') + 1) == name);
  };
  return control.Owner().name == name || std::ranges::any_of(control.HandlerNames(), matches);
}

}  // namespace

std::string_view Describe(Reach reach) {
  // In the order of Reach, whose value is the index.
  constexpr std::string_view kNames[] = {"missing", "hidden",   "off the screen",
                                         "covered", "disabled", "reachable"};
  return kNames[static_cast<int>(reach)];
}

struct Interface::State {
  // The callback goes through Interface's `state`, which is set only after this constructor
  // returns, so the router must not call it while being built.
  explicit State(Interface& interface)
      : router(
            [this, &interface]() -> const Layout& {
              interface.LayOut();
              return layout;
            },
            interface.tapped) {}

  ivec2 screen{kReferenceScreen};
  Fonts fonts;
  Layout layout;
  TouchRouter router;
  Overlay overlay;
  long laidOutFrame = -1;                      ///< Of the latest layout for this screen.
  std::optional<std::vector<Rect>> keptClear;  ///< Of the latest layout, once asked for.
};

Interface::Interface() : state(std::make_unique<State>(*this)) {}

// Defined here because State must be complete where the pointer to it is destroyed.
Interface::~Interface() = default;

void Interface::SetScreenSize(ivec2 pixels) {
  // At least 1 pixel each way keeps PixelsPerUnit above 0, as the screen size is divided by it.
  state->screen = glm::max(pixels, 1);
  state->laidOutFrame = -1;
}

ivec2 Interface::ScreenSize() const { return state->screen; }

float Interface::PixelsPerUnit() const {
  // A screen of 1024x768 gives 0.8 and about 1.07, so 0.8 is used: the width holds 1280 units and
  // the height 960.
  const Vec2 ratio = Vec2(state->screen) / kReferenceScreen;
  return std::min(ratio.x, ratio.y);
}

Degrees Interface::FramedFieldOfView(Degrees atReference) const {
  // At 1024x768 the height is 960 units, so the tangent of the half angle grows by 960/720, and 60
  // degrees become about 75.
  const float height = ScreenSize().y / PixelsPerUnit();
  return glm::degrees(2 * std::atan(std::tan(glm::radians(atReference) / 2) * height / kReferenceScreen.y));
}

void Interface::BeginFrame() {
  if (const Input* input = FindService<Input>()) state->router.Route(*input, PixelsPerUnit());
}

void Interface::LayOut() {
  state->layout.Update(Vec2(state->screen) / PixelsPerUnit(), Ruler(state->fonts, PixelsPerUnit()));
  // The frame and the cache are settled before the signal, so a listener that calls KeptClearAreas
  // gets this layout and does not start another.
  state->laidOutFrame = Time().frame;
  state->keptClear.reset();
  laidOut.Emit();
}

const Overlay& Interface::Paint() {
  LayOut();
  state->overlay.quads.clear();
  Painter painter(Ruler(state->fonts, PixelsPerUnit()), state->overlay);
  painter.showsKeyBadges = showsKeyBadges;
  if (const auto back = FindKeyLanding([this]() -> const Layout& { return state->layout; }, KeyRole::kBack);
      back && back->standsIn)
    painter.backStandIn = back->control;
  const auto& entries = state->layout.Entries();
  for (size_t root = 0; root < entries.size(); root = entries[root].end) PaintTree(entries, root, painter);
  return state->overlay;
}

std::vector<std::string> Interface::VisibleTexts() {
  LayOut();
  std::vector<std::string> texts;
  for (const Layout::Entry& entry : state->layout.Entries()) {
    const auto* label = dynamic_cast<const Label*>(entry.widget);
    if (!label || label->text.empty() || label->color.a <= 0) continue;
    if (entry.Shows() && !entry.VisibleArea().Empty()) texts.push_back(label->text);
  }
  return texts;
}

std::vector<ControlInfo> Interface::TappableControls() {
  LayOut();
  std::vector<ControlInfo> controls;
  for (const Layout::Entry& entry : state->layout.Entries()) {
    auto* control = dynamic_cast<Control*>(entry.widget);
    if (!control) continue;
    ControlInfo info = Inspect(*control, state->layout, PixelsPerUnit());
    if (info.reach == Reach::kReachable) controls.push_back(std::move(info));
  }
  return controls;
}

ControlInfo Interface::FindControl(std::string_view name) {
  LayOut();
  ControlInfo best;
  const auto consider = [&](Control* control) {
    if (!control || !IsCalled(*control, name)) return;
    ControlInfo info = Inspect(*control, state->layout, PixelsPerUnit());
    // At equal reach the later entry wins, which is the one painted on top.
    if (info.reach >= best.reach) best = std::move(info);
  };
  for (const Layout::Entry& entry : state->layout.Entries()) consider(dynamic_cast<Control*>(entry.widget));
  if (best.reach != Reach::kMissing) return best;

  // Reached when no laid-out control matches. A control without a layout entry is reported as
  // hidden.
  for (Object* root : World::Current().Roots()) {
    for (Control* hidden : root->GetAllInChildren<Control>()) consider(hidden);
  }
  return best;
}

Rect Interface::AreaOf(const Widget& widget) {
  LayOut();
  const Layout::Entry* entry = state->layout.Find(widget);
  return entry && entry->Shows() ? Scaled(entry->VisibleArea(), PixelsPerUnit()) : Rect{};
}

int Interface::MissingGlyphs() {
  Paint();  // The fonts only know of text that they have been given.
  return state->fonts.MissingGlyphs();
}

std::span<const Rect> Interface::KeptClearAreas() {
  if (state->laidOutFrame != Time().frame) LayOut();
  if (!state->keptClear) {
    std::vector<Rect>& areas = state->keptClear.emplace();
    for (const Layout::Entry& entry : state->layout.Entries()) {
      const Widget& widget = *entry.widget;
      const auto* control = dynamic_cast<const Control*>(&widget);
      if (!(control || widget.keptClear) || !entry.Shows() || entry.VisibleArea().Empty()) continue;
      // A control's key badges count as part of it, and whatever the clip cuts off does not.
      const Rect area =
          entry.placement.ToScreen(control ? control->BoundsWithBadges(showsKeyBadges) : widget.Bounds());
      areas.push_back(area.Intersection(entry.placement.clip));
    }
  }
  // The span points into the cache, which the next layout discards.
  return *state->keptClear;
}

void Interface::MoveLaidOut(const Widget& widget, Vec2 by) { state->layout.Move(widget, by); }

bool Interface::KeyLanded(KeyRole role) const { return state->router.Landed(role); }

bool ReleasedUntaken(KeyRole role) {
  const Input* input = FindService<Input>();
  const Interface* interface = FindService<Interface>();
  // With no Input the answer is no. With no Interface nothing can have taken the key, so the
  // release counts.
  return input && input->Released(role) && !(interface && interface->KeyLanded(role));
}

}  // namespace kb
