/*
 * Turns the active screens and their widgets into one flat list, parents before descendants, and
 * gives the widgets in it their bounds and placement. An update gathers the list, then settles
 * widths and after them heights: lengths are measured from the leaves up, and rectangles are
 * handed out from the roots down. A last walk combines turning, scaling, fading and clipping.
 * Finding, moving and touch tests read that same list, so they answer for the latest update. The
 * search for a clear rectangle stands apart and uses none of this state.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/scene/world.h"
#include "engine/ui/control.h"

namespace kb {
namespace {

using Siblings = std::vector<Layout::Entry*>;

bool RunsAlong(const Widget& widget, int axis) {
  return widget.flow == (axis == 0 ? Flow::kRow : Flow::kColumn);
}

float Gaps(const Widget& parent, size_t count) { return count > 1 ? parent.gap * (count - 1) : 0; }

// An explicit weight wins; a filling child without one counts as 1. A fitted or fixed child with a
// weight keeps its own length and gets its share of the spare length on top.
float Share(const Widget& widget, int axis) {
  return widget.grow > 0 ? widget.grow : widget.size[axis] == kFill ? 1 : 0;
}

float Longest(const Siblings& children, int axis) {
  float longest = 0;
  for (const auto* child : children) longest = std::max(longest, child->wanted[axis]);
  return longest;
}

size_t Columns(const Widget& grid) { return std::max(grid.columns, 1); }

size_t CellCount(const Widget& grid, size_t children, int axis) {
  // Rows are rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give
  // 0.
  return axis == 0 ? Columns(grid) : (children + Columns(grid) - 1) / Columns(grid);
}

/// Children that fill share the line out by weight, so the neediest of them sets the length for all.
float LineLength(const Widget& parent, const Siblings& children, int axis) {
  float length = Gaps(parent, children.size());
  float shares = 0;
  float perShare = 0;
  for (const auto* child : children) {
    if (child->widget->size[axis] == kFill) {
      shares += Share(*child->widget, axis);
      perShare = std::max(perShare, child->wanted[axis] / Share(*child->widget, axis));
    } else {
      length += child->wanted[axis];
    }
  }
  // Fillers of weights 1 and 2 that want 100 and 300 need 100 and 150 per share. The larger wins,
  // so they add 3 * 150 = 450, and neither ends up short.
  return length + shares * perShare;
}

float ChildrenLength(const Widget& parent, const Siblings& children, int axis) {
  if (RunsAlong(parent, axis)) return LineLength(parent, children, axis);
  if (parent.flow != Flow::kGrid) return Longest(children, axis);
  const size_t cells = CellCount(parent, children.size(), axis);
  return Longest(children, axis) * cells + Gaps(parent, cells);
}

/// Turns and scales about a point.
glm::mat3 About(Vec2 point, Degrees rotation, Vec2 scale) {
  const float sine = std::sin(glm::radians(rotation));
  const float cosine = std::cos(glm::radians(rotation));
  const Vec2 x = Vec2{cosine, sine} * scale.x;
  const Vec2 y = Vec2{-sine, cosine} * scale.y;
  // The last column moves the result so that `point` lands on itself; without it the turn would be
  // about the origin.
  return {Vec3(x, 0), Vec3(y, 0), Vec3(point - x * point.x - y * point.y, 1)};
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kTouching = 1e-3f;  // Of a unit: what rounding leaves of two edges laid together.
  const Rect shared = a.Intersection(b);
  return shared.max.x - shared.min.x > kTouching && shared.max.y - shared.min.y > kTouching;
}

}  // namespace

std::optional<Rect> FindClearRect(const Rect& wanted, const Rect& room, std::span<const Rect> obstacles,
                                  float gap) {
  // Keeping a gap from each obstacle is keeping clear of it with a rectangle larger by the gap all round.
  if (gap != 0) {
    // The room grows by the gap as well, so the result may still touch the room's edge; the gap is
    // owed to obstacles alone. The inner call has a gap of 0, so this recurses once.
    const std::optional<Rect> found =
        FindClearRect({wanted.min - gap, wanted.max + gap}, {room.min - gap, room.max + gap}, obstacles);
    return found ? std::optional<Rect>{{found->min + gap, found->max - gap}} : std::nullopt;
  }
  const Vec2 half = wanted.Size() / 2.0f;
  const Vec2 least = room.min + half, most = room.max - half;
  // A rectangle larger than the room on either axis fits nowhere. Leaving here also keeps the
  // clamps below from getting a lower bound above the upper one.
  if (glm::any(glm::greaterThan(least, most))) return std::nullopt;
  const auto clear = [obstacles](const Rect& rect) {
    return std::ranges::none_of(obstacles, [&rect](const Rect& obstacle) { return Overlap(rect, obstacle); });
  };
  // Most often the wanted place, held within the room, is clear, and no place in the room is nearer.
  const Rect held = Rect::FromCentre(glm::clamp(wanted.Centre(), least, most), wanted.Size());
  if (clear(held)) return held;
  // The nearest free place has each of its coordinates either the wanted one, held within the room, or one
  // that lays the rectangle along an edge of the room or of an obstacle.
  std::array<std::vector<float>, 2> choices;
  for (int axis : {0, 1}) {
    std::vector<float>& along = choices[axis];
    along = {std::clamp(wanted.Centre()[axis], least[axis], most[axis]), least[axis], most[axis]};
    for (const Rect& obstacle : obstacles) {
      // These are centres, not edges: for an obstacle from 100 to 200 and a half size of 30 they
      // are 70 and 230, where the two just touch.
      for (float edge : {obstacle.min[axis] - half[axis], obstacle.max[axis] + half[axis]}) {
        if (edge >= least[axis] && edge <= most[axis]) along.push_back(edge);
      }
    }
  }
  std::optional<Rect> nearest;
  float nearestDistance = 0;
  for (float x : choices[0]) {
    for (float y : choices[1]) {
      const Rect rect = Rect::FromCentre({x, y}, wanted.Size());
      const float distance = glm::distance(rect.Centre(), wanted.Centre());
      // The distance is compared first because it is cheaper than testing against all the
      // obstacles. On a tie the earlier candidate stays.
      if (nearest && distance >= nearestDistance) continue;
      if (!clear(rect)) continue;
      nearest = rect;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void Layout::Update(Vec2 screenSize, const Ruler& ruler) {
  screen = screenSize;
  std::vector<ScreenRoot*> roots = World::Current().Active<ScreenRoot>();
  // Later entries lie in front, so a higher order is painted over a lower one. The stable sort
  // leaves screens of equal order as the world listed them.
  std::ranges::stable_sort(roots, {}, &ScreenRoot::order);
  entries.clear();
  for (ScreenRoot* root : roots) Gather(*root);

  // Widths are settled first, because the height of wrapped text depends on its width.
  for (int axis : {0, 1}) {
    // Backwards, so that children have their wanted lengths before their parent adds them up.
    // Arranging then runs forwards, since a child's span is cut from bounds its parent must
    // already have.
    for (size_t i = entries.size(); i-- > 0;) Measure(i, axis, ruler);
    for (ScreenRoot* root : roots) SetSpan(*root, axis, {0, screen[axis]});
    for (size_t i = 0; i < entries.size(); ++i) Arrange(i, axis);
  }

  Placement wholeScreen;
  wholeScreen.clip = {Vec2{0}, screen};
  for (size_t root = 0; root < entries.size(); root = entries[root].end) Place(root, wholeScreen);
}

const Layout::Entry* Layout::Find(const Widget& widget) const {
  const auto found = std::ranges::find(entries, &widget, &Entry::widget);
  return found == entries.end() ? nullptr : &*found;
}

void Layout::Move(const Widget& widget, Vec2 by) {
  const auto found = std::ranges::find(entries, &widget, &Entry::widget);
  if (found == entries.end()) return;
  const auto index = static_cast<size_t>(found - entries.begin());
  // Descendants are stored right behind their ancestor, so this range is the whole subtree. Only
  // bounds move here; matrices turn about points taken from the bounds, so they have to be worked
  // out again below.
  for (size_t i = index; i < found->end; ++i) {
    Rect& bounds = entries[i].widget->bounds;
    bounds = {bounds.min + by, bounds.max + by};
  }
  // Placed again with what its parent hands down: the nearest entry before it whose descendants reach as
  // far, since those of its elder siblings end before it.
  Placement inherited;
  inherited.clip = {Vec2{0}, screen};
  for (size_t i = index; i-- > 0;) {
    if (entries[i].end < found->end) continue;
    inherited = entries[i].placement;
    // The stored placement holds the clip that applies to the parent itself, not the narrower one
    // it passes to its children, so that is derived again here. A root finds no parent and keeps
    // the whole screen.
    if (entries[i].widget->clips) inherited.clip = entries[i].VisibleArea();
    break;
  }
  Place(index, inherited);
}

Widget* Layout::TouchedAt(Vec2 point) const {
  // Back to front is the order of painting, so the reverse meets the topmost widget first.
  for (const Entry& entry : entries | std::views::reverse) {
    Widget* widget = entry.widget;
    if (!entry.Shows() || !(widget->blocksTouches || dynamic_cast<Control*>(widget))) continue;
    const Rect area = entry.VisibleArea();
    if (area.Empty() || !area.Contains(point)) continue;
    const Vec2 local = entry.placement.FromScreen(point);
    // The visible area is the upright box around the widget. A square turned by 45 degrees does
    // not fill its box's corners, so the point is tested again in the widget's own untransformed
    // units.
    if (!widget->Bounds().Contains(local)) continue;
    const TouchMask* mask = widget->Owner().Get<TouchMask>();
    // A mask that refuses the point does not end the search: the touch goes on to whatever lies
    // beneath.
    if (!mask || mask->IsRaycastLocationValid(local)) return widget;
  }
  return nullptr;
}

void Layout::Gather(Widget& widget) {
  const size_t index = entries.size();
  entries.emplace_back().widget = &widget;
  GatherChildren(widget.Owner());
  // Reached by index, because gathering the children grows the vector and may move its entries; a
  // reference taken earlier could dangle.
  entries[index].end = entries.size();
}

// An object without a widget is looked through, so its children join the nearest widget above. A
// nested screen is left out with all it holds, because `Update` gathers active screens as roots of
// their own.
void Layout::GatherChildren(const Object& object) {
  for (const Object* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    Widget* widget = child->Get<Widget>();
    if (!widget) {
      GatherChildren(*child);
    } else if (!dynamic_cast<ScreenRoot*>(widget)) {
      Gather(*widget);
    }
  }
}

Siblings Layout::FlowingChildren(size_t parent) {
  std::vector<Entry*> children;
  // Jumping to `end` steps over grandchildren. The pointers stay good because the list does not
  // grow once gathering is done.
  for (size_t i = parent + 1; i < entries[parent].end; i = entries[i].end) {
    if (!entries[i].widget->floating) children.push_back(&entries[i]);
  }
  return children;
}

void Layout::Measure(size_t index, int axis, const Ruler& ruler) {
  Entry& entry = entries[index];
  const Widget& widget = *entry.widget;
  // Worked out even for a widget of given size, since `Arrange` compares it with the room to find
  // how far the widget can scroll.
  entry.content[axis] = ChildrenLength(widget, FlowingChildren(index), axis);
  // The minimum in pixels becomes units here: 96 pixels at 2 pixels per unit are 48 units.
  entry.least[axis] = std::max(widget.minSize[axis], widget.leastPixels / ruler.PixelsPerUnit());
  entry.wanted[axis] = widget.size[axis];
  if (widget.size[axis] >= 0) {
    entry.wanted[axis] = std::max(widget.size[axis], entry.least[axis]);
    return;
  }

  // No width is known on the first axis, so 0 is passed. On the second, the bounds already hold
  // the width from this update's first pass.
  const float own = widget.ContentSize(ruler, axis == 0 ? 0 : widget.bounds.Size().x)[axis];
  entry.wanted[axis] =
      std::max(std::max(own, entry.content[axis]) + 2 * widget.padding[axis], entry.least[axis]);
}

void Layout::Arrange(size_t index, int axis) {
  const Entry& entry = entries[index];
  Widget& widget = *entry.widget;
  const Span whole{widget.bounds.min[axis], widget.bounds.Size()[axis]};
  Span room{whole.min + widget.padding[axis], std::max(whole.length - 2 * widget.padding[axis], 0.0f)};

  const float overflow = std::max(entry.content[axis] - room.length, 0.0f);
  if (const std::optional<float> scrolled = widget.Scroll(axis, overflow)) {
    // The room grows to the full content and slides. With 300 units of room, 500 of content and a
    // scroll of 50, a column's room starts 150 lower and is 200 longer, so its top rises by 50. A
    // row's room simply starts 50 further left.
    room.min += axis == 0 ? -*scrolled : *scrolled - overflow;
    room.length += overflow;
  }

  const bool inLine = RunsAlong(widget, axis);
  const bool inGrid = widget.flow == Flow::kGrid;
  if (inLine) ArrangeLine(widget, FlowingChildren(index), axis, room);
  if (inGrid) ArrangeGrid(widget, FlowingChildren(index), axis, room);
  for (size_t i = index + 1; i < entry.end; i = entries[i].end) {
    const Widget& child = *entries[i].widget;
    if (child.floating) {
      // Floating children get the whole rectangle, without padding or scrolling, so they stay put
      // while the rest scrolls.
      Align(entries[i], axis, whole, child.anchor[axis]);
    } else if (!inLine && !inGrid) {
      Align(entries[i], axis, room, widget.flow == Flow::kAnchored ? child.anchor[axis] : widget.align[axis]);
    }
  }
}

void Layout::ArrangeLine(const Widget& parent, const Siblings& children, int axis, Span room) {
  const auto basis = [axis](const Entry* child) {
    return child->widget->size[axis] == kFill ? 0 : child->wanted[axis];
  };
  // In a row that is too short the fitted children give way, and their text shrinks.
  const auto slack = [axis](const Entry* child) {
    return axis == 0 && child->widget->size.x == kFit ? child->wanted.x - child->least.x : 0;
  };

  float spare = room.length - Gaps(parent, children.size());
  float shares = 0;
  float totalSlack = 0;
  for (const Entry* child : children) {
    spare -= basis(child);
    shares += Share(*child->widget, axis);
    totalSlack += slack(child);
  }
  const float perShare = spare > 0 && shares > 0 ? spare / shares : 0;
  // Fitted children give way in proportion to what they can spare. Two that want 150 and 100, with
  // a least of 50 each, have slack of 100 and 50; in a row of 175 they are 75 over, so the squeeze
  // is 0.5 and they get 100 and 75.
  const float squeeze = spare < 0 && totalSlack > 0 ? Clamp01(-spare / totalSlack) : 0;
  // What remains is positive only if nobody shares it, and negative if squeezing was not enough.
  // The alignment then places that rest.
  spare += squeeze * totalSlack - perShare * shares;

  // Rows run from the left and columns from the top, against the y axis.
  float along = spare * (axis == 0 ? parent.align.x : 1 - parent.align.y);
  for (const Entry* child : children) {
    const float length = basis(child) + perShare * Share(*child->widget, axis) - squeeze * slack(child);
    SetSpan(*child->widget, axis, {room.min + (axis == 0 ? along : room.length - along - length), length});
    along += length + parent.gap;
  }
}

void Layout::ArrangeGrid(const Widget& parent, const Siblings& children, int axis, Span room) {
  if (children.empty()) return;
  const size_t cells = CellCount(parent, children.size(), axis);
  const bool stretches =
      std::ranges::any_of(children, [&](auto* child) { return child->widget->size[axis] == kFill; });
  const float cell = stretches ? (room.length - Gaps(parent, cells)) / cells : Longest(children, axis);
  const float start = room.min + (room.length - cell * cells - Gaps(parent, cells)) * parent.align[axis];
  for (size_t i = 0; i < children.size(); ++i) {
    // The first row belongs at the top, where y is greatest, so rows are counted down. With 7
    // children in 3 columns, child 4 gets column 1 and place 3 - 1 - 1 = 1, the middle row.
    const size_t place = axis == 0 ? i % Columns(parent) : cells - 1 - i / Columns(parent);
    Align(*children[i], axis, {start + place * (cell + parent.gap), cell}, children[i]->widget->anchor[axis]);
  }
}

void Layout::Align(const Entry& child, int axis, Span room, float point) {
  Widget& widget = *child.widget;
  float length = child.wanted[axis];
  if (widget.size[axis] == kFill) length = room.length;
  if (widget.size[axis] == kFit && !widget.floating) {
    // Only a fitted child that follows the flow is cut to the room, and not below its least
    // length. Fixed and floating fitted ones may stick out.
    length = std::max(std::min(length, room.length), child.least[axis]);
  }
  SetSpan(widget, axis, {room.min + (room.length - length) * point, length});
}

void Layout::SetSpan(Widget& widget, int axis, Span span) {
  // The offset comes after the arithmetic of the line or grid, so siblings do not make way, while
  // the widget's own children follow because they are arranged from these bounds.
  widget.bounds.min[axis] = span.min + widget.offset[axis];
  widget.bounds.max[axis] = widget.bounds.min[axis] + span.length;
}

void Layout::Place(size_t index, const Placement& inherited) {
  const Widget& widget = *entries[index].widget;
  Placement placement = inherited;
  const Vec2 scale = widget.scale * widget.StateScale();
  if (widget.rotation != 0 || scale != Vec2{1}) {
    // Multiplying on the right applies this widget's turn and scale first and its ancestors'
    // afterwards. Its pivot is a fraction of its laid-out bounds, which the matrix expects.
    placement.matrix *=
        About(widget.bounds.min + widget.bounds.Size() * widget.pivot, widget.rotation, scale);
    placement.rotation += widget.rotation;
    placement.scale *= scale;
  }
  placement.alpha *= Clamp01(widget.alpha) * widget.StateAlpha();
  entries[index].placement = placement;

  // Narrowed only after the entry has stored its placement, so a clipping widget cuts off its
  // descendants and not itself.
  if (widget.clips) placement.clip = entries[index].VisibleArea();
  for (size_t i = index + 1; i < entries[index].end; i = entries[i].end) Place(i, placement);
}

}  // namespace kb
