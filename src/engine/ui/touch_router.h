// Gives each finger to the control it went down on, until it lifts. A held key is one more finger.
#pragma once

#include <functional>
#include <map>

#include "engine/input/input.h"
#include "engine/scene/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace kb {

/// A point at which a finger would reach the entry's widget, in the screen's units: its middle if possible.
std::optional<Vec2> FindTouchPoint(const Layout& layout, const Layout::Entry& entry);

class TouchRouter {
 public:
  /// `layOut` gives an up-to-date layout. Any handler may change the screen, so each event asks anew.
  TouchRouter(std::function<const Layout&()> layOut, Signal<Control&>& tapped)
      : layOut(std::move(layOut)), tapped(tapped) {}

  /// Hands out one frame's input.
  void Route(const Input& input, float pixelsPerUnit);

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
};

}  // namespace kb
