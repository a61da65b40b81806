// A rectangle of the interface, and the rules that place it and its children. An object carries at most one
// widget, and a tree of them hangs from a ScreenRoot. Lengths are interface units, with y pointing up: the
// screen is at least 1280x720 of them, and wider or taller as its shape asks.
#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace kb {

class Painter;
class Ruler;

/// In place of a width or height: just enough for the content.
inline constexpr float kFit = -1;
/// In place of a width or height: all the room there is. Along a row or column it acts as `grow` 1.
inline constexpr float kFill = -2;

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// How a widget arranges its children.
enum class Flow {
  kAnchored,  ///< Each by its own anchor, later ones on top.
  kRow,       ///< Left to right.
  kColumn,    ///< Top to bottom.
  kGrid,      ///< Equal cells, in reading order.
};

/// A widget that is disabled keeps its place and its children, but neither draws nor takes touches.
class Widget : public Component {
 public:
  // Its own place.
  Vec2 size{kFit, kFit};
  Vec2 minSize{0};
  float leastPixels = 0;  ///< Its least width and height in pixels, however small the units: a finger's.
  Vec2 anchor{0.5f};      ///< This point of it lies on the same point of the parent's padded rectangle.
  Vec2 offset{0};         ///< Moves it from wherever the layout put it.
  float grow = 0;         ///< Its share of a row's or column's spare length.
  bool floating = false;  ///< Anchored to the parent's very edge, outside its flow and its fitted size.

  // Its children's places.
  Flow flow = Flow::kAnchored;
  Vec2 padding{0};  ///< On each side.
  float gap = 0;
  int columns = 1;
  Vec2 align{0.5f};  ///< Where the children of a row, column or grid sit in the spare room.

  // These carry down the tree, and leave the layout alone.
  float rotation = 0;  ///< Degrees anticlockwise about the pivot.
  Vec2 scale{1};
  Vec2 pivot{0.5f};
  float alpha = 1;  ///< A faded-out widget and its children pass touches.
  bool clips = false;

  bool blocksTouches = false;  ///< Nothing under it can be touched.
  /// What keeps clear of the controls, such as a caption over the world, keeps clear of it as well.
  bool keptClear = false;

  /// Where the last layout put it, before any rotation or scale.
  const Rect& Bounds() const { return bounds; }

  /// The room that what it draws needs, given the width it will have (0 while that is open).
  virtual Vec2 ContentSize(const Ruler& /*ruler*/, float /*width*/) const { return Vec2{0}; }
  /// Draws under its children.
  virtual void Paint(Painter& /*painter*/) const {}
  /// Draws over its children.
  virtual void PaintOver(Painter& /*painter*/) const {}
  /// Scale and alpha that its state adds to its own, such as the dip of a pressed button.
  virtual float StateScale() const { return 1; }
  virtual float StateAlpha() const { return 1; }
  /// How far its children are scrolled along an axis (0 is x) on which they overflow it by this much.
  /// Nothing if it does not scroll that way.
  virtual std::optional<float> Scroll(int /*axis*/, float /*overflow*/) { return std::nullopt; }

 private:
  friend class Layout;

  Rect bounds;
};

/// Beside a widget, it says which points of the rectangle take touches. The rest pass to what lies beneath.
class TouchMask : public Component {
 public:
  /// `point` is in the space of the widget's `Bounds`.
  virtual bool IsRaycastLocationValid(Vec2 point) const = 0;
};

/// The root of a tree of widgets: it covers the screen, wherever its object hangs.
class ScreenRoot : public Widget {
 public:
  ScreenRoot() { size = Vec2{kFill}; }

  int order = 0;  ///< Higher lies on top; among equals, the one built last.
};

}  // namespace kb
