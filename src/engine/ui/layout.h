// Gives every shown widget its rectangle, and says what lies at a point of the screen.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/painter.h"
#include "engine/ui/widget.h"

namespace kb {

class Layout {
 public:
  /// A shown widget. Entries hold until the next update, and no longer than the frame.
  struct Entry {
    Widget* widget = nullptr;
    size_t end = 0;   ///< The index after its last descendant.
    Vec2 content{0};  ///< What its children, or what it draws, would like; without its padding.
    Vec2 wanted{0};   ///< What it would like.
    Vec2 least{0};    ///< What it must have, when its length is fitted or fixed.
    Placement placement;

    /// The part of the screen that it covers.
    Rect VisibleArea() const { return placement.ToScreen(widget->Bounds()).Intersection(placement.clip); }
    bool Shows() const { return widget->Enabled() && !placement.FadedOut(); }
  };

  /// Lays out the running world's widgets on a screen of this many units.
  void Update(Vec2 screen, const Ruler& ruler);

  /// Back to front, each widget before its descendants.
  const std::vector<Entry>& Entries() const { return entries; }
  /// Null for a hidden widget.
  const Entry* Find(const Widget& widget) const;
  /// The topmost control or blocking widget at a point, or null.
  Widget* TouchedAt(Vec2 point) const;
  /// Moves a shown widget and what it holds, as a greater offset would have, until the next update.
  void Move(const Widget& widget, Vec2 by);

 private:
  /// A stretch of one axis.
  struct Span {
    float min = 0;
    float length = 0;
  };

  void Gather(Widget& widget);
  void GatherChildren(const Object& object);
  /// The children that follow the flow of the entry at `parent`.
  std::vector<Entry*> FlowingChildren(size_t parent);

  void Measure(size_t index, int axis, const Ruler& ruler);
  void Arrange(size_t index, int axis);
  static void ArrangeLine(const Widget& parent, const std::vector<Entry*>& children, int axis, Span room);
  static void ArrangeGrid(const Widget& parent, const std::vector<Entry*>& children, int axis, Span room);
  static void Align(const Entry& child, int axis, Span room, float point);
  static void SetSpan(Widget& widget, int axis, Span span);
  void Place(size_t index, const Placement& inherited);

  std::vector<Entry> entries;
  Vec2 screen{0};
};

/// The rectangle of `wanted`'s size nearest to it that lies within `room` and overlaps none of `obstacles`,
/// nor comes nearer to one than `gap`; or nothing if there is none. Rectangles that only touch do not
/// overlap.
std::optional<Rect> FindClearRect(const Rect& wanted, const Rect& room, std::span<const Rect> obstacles,
                                  float gap = 0);

}  // namespace kb
