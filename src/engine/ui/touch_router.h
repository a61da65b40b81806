// Gives each finger to the control it went down on, until it lifts. A held key is one more finger.
#pragma once

#include <bitset>
#include <functional>
#include <map>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace kb {

/// A point at which a finger would reach the entry's widget, in the screen's units: its middle if possible.
std::optional<Vec2> FindTouchPoint(const Layout& layout, const Layout::Entry& entry);

/// Where a stroke of a key would land now.
struct KeyLanding {
  Control* control = nullptr;
  KeyFinger key;          ///< The control's, which may be that of another role.
  Rect area;              ///< The control's, on the screen.
  bool standsIn = false;  ///< For the back key, on a pause control: nothing on the screen answers it.
};

/// The topmost control that answers the key and that a finger could reach; for the back key, where there is
/// none, the pause control that would be. `layOut` is asked only if some control answers either.
std::optional<KeyLanding> FindKeyLanding(const std::function<const Layout&()>& layOut, KeyRole role);

class TouchRouter {
 public:
  /// `layOut` gives an up-to-date layout. Any handler may change the screen, so each event asks anew.
  TouchRouter(std::function<const Layout&()> layOut, Signal<Control&>& tapped)
      : layOut(std::move(layOut)), tapped(tapped) {}

  /// Hands out one frame's input.
  void Route(const Input& input, float pixelsPerUnit);
  /// Whether the latest stroke of the key went to a control, from its press until the next one.
  bool Landed(KeyRole role) const { return landed.test(static_cast<int>(role)); }

 private:
  struct Capture {
    Ref<Widget> origin;   ///< What the finger went down on.
    Ref<Control> holder;  ///< Empty if that does not answer, or has let go.
    Pointer pointer;
    bool dragged = false;
  };

  void ReleaseUnusable();
  void Down(FingerId finger, Vec2 position);
  void Move(Capture& capture, Vec2 position);
  void Lift(FingerId finger, bool mayTap);
  void OfferToScrollView(Capture& capture);
  void RouteKey(const Input& input, KeyRole role);
  void LandKey(FingerId finger, KeyRole role);

  std::function<const Layout&()> layOut;
  Signal<Control&>& tapped;
  std::map<FingerId, Capture> captures;
  std::bitset<kKeyRoleCount> landed;
};

}  // namespace kb
