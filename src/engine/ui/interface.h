// The system behind every screen: it hands touches and keys to controls, paints the widgets, and answers
// what is on show. Widgets are laid out only when one of those needs it, so an untouched, undrawn frame is
// free.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/signal.h"
#include "engine/scene/system.h"
#include "engine/ui/control.h"

namespace kb {

/// The interface is scaled so that this many units always fit.
inline constexpr Vec2 kReferenceScreen{1280, 720};

/// Whether a finger can use a control, or why not; from the furthest from usable to the nearest.
enum class Reach { kMissing, kHidden, kOffScreen, kCovered, kDisabled, kReachable };

/// "missing", "hidden", "off the screen", "covered", "disabled" or "reachable".
std::string_view Describe(Reach reach);

struct ControlInfo {
  Reach reach = Reach::kMissing;
  Ref<Control> control;
  std::string name;  ///< Its object's.
  std::vector<std::string> handlers;
  Vec2 position{0};       ///< Where a touch reaches it: window pixels from the bottom left corner.
  Rect area;              ///< The window pixels that it covers, if it is shown.
  std::string coveredBy;  ///< The name of the object in the way, if it is covered.
};

/// Add it to the world after `Input`.
class Interface : public System {
 public:
  Interface();
  ~Interface() override;

  Signal<Control&> tapped;  ///< Any control's click, before its handlers: for the click sound.
  /// At the end of every layout, before anything reads it: what places itself by where the layout put the
  /// rest, such as a caption kept clear of the controls, moves there with `MoveLaidOut`.
  Signal<> laidOut;
  bool showsKeyBadges = true;

  /// The window's size in pixels; 1280x720 until told otherwise.
  void SetScreenSize(ivec2 pixels);
  ivec2 ScreenSize() const;
  /// Pixels to an interface unit.
  float PixelsPerUnit() const;
  /// The vertical field of view that shows the world as `atReference` does at 16:9: the same on a wider
  /// screen, and taller on a squarer one, so that the sides of the view are never cut.
  Degrees FramedFieldOfView(Degrees atReference) const;

  void BeginFrame() override;
  /// Brings every visible widget's `Bounds` up to date.
  void LayOut();
  /// The picture of the interface as it stands, valid until the next call.
  const Overlay& Paint();

  /// The text of every label that can be seen, back to front.
  std::vector<std::string> VisibleTexts();
  /// Every control that a finger could use now.
  std::vector<ControlInfo> TappableControls();
  /// By its object's name or a handler's. Of several, the nearest to usable, and then the topmost.
  ControlInfo FindControl(std::string_view name);
  /// The window pixels that a widget covers, from the bottom left corner; empty while it is not shown.
  Rect AreaOf(const Widget& widget);
  int MissingGlyphs();
  /// The part of the screen, in units, that each shown control and each widget that is kept clear covers,
  /// in this frame's latest layout; the first call of a frame lays out if nothing else has yet.
  std::span<const Rect> KeptClearAreas();
  /// Moves a laid-out widget and what it holds, until the next layout. The areas kept clear stay as they
  /// were laid out.
  void MoveLaidOut(const Widget& widget, Vec2 by);
  /// Whether a control took the latest stroke of the key.
  bool KeyLanded(KeyRole role) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Whether the key was let go in this frame after a stroke that no control took: what a screen that reads the
/// key itself acts on, so that one press does not do two things.
bool ReleasedUntaken(KeyRole role);

}  // namespace kb
