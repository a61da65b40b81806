// The pieces of the test track's interface, and the small widgets that they share.
#pragma once

#include "engine/ui/kit.h"
#include "vehicle/dashboard/dashboard_buttons.h"
#include "vehicle/demo/track_visit.h"

namespace kb {
class Vexa_DashboardColors30;
class Vexa_UIController30;
}  // namespace kb

namespace kb::track {

inline constexpr TextStyle kCaption{.size = 14, .weight = FontWeight::kSemiBold, .align = TextAlign::kCentre};

// parts.cpp

/// An icon or a few letters as an image, for rules that colour an image.
kit::Node<Image> Symbol(const std::string& text, float size);
/// A button with a caption under a picture, as tall as the round buttons beside it on any screen.
kit::Node<Button> Tool(kit::Element picture, kit::Element caption);
kit::Node<Button> Tool(const char* icon, const std::string& caption);
/// Names a key that the rules read by themselves, on the lower edge of its parent.
kit::Element KeyHint(const std::string& key);
kit::Node<Label> Caption(std::string text);
/// A red, a green and a blue slider. `changed` may be empty.
kit::Element ColorSliders(std::array<Ref<Slider>*, 3> sliders, const std::string& handler,
                          const std::function<void()>& changed);
/// The control with a pressable axis behind it.
kit::Node<Button> WithAxis(kit::Node<Button> control, const std::string& name,
                           Ref<Vexa_UIController30>& axis);
/// The button as a switch of the full dashboard. It brightens a child named "Symbol", if it has one.
kit::Node<Button> AsSwitch(kit::Node<Button> button, Vexa_UIDashboardButton30::ButtonType type,
                           const char* name);

// Each of the rest has a file.

kit::Element Dashboards(TrackVisit& visit, Vexa_DashboardColors30& colors);
kit::Element Switches(TrackVisit& visit);
kit::Element DemoPanel(TrackVisit& visit, Vexa_DashboardColors30& colors);
kit::Element SightseeingButtons(TrackVisit& visit);
kit::Element SightseeingScreen(TrackVisit& visit);
kit::Element TuningScreen(TrackVisit& visit);
/// The figure, hidden until it gets out of a car, and the screen that walks it.
void BuildFigure(TrackVisit& visit);
/// Gives a car a marker, which shows while `figure` is on foot, and a driver, who shows while it sits there.
void Outfit(Vexa_CarControllerV30& car, Object& figure);

}  // namespace kb::track
