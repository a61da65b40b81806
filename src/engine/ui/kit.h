// The themed pieces that screens are declared with:
//
//   kit::Screen("Pause", {
//       kit::Modal({
//           kit::Text("Paused", theme::kTitle),
//           kit::Text("").Bind(pause->scoreLabel),
//           kit::Row({
//               kit::Button("Quit").OnClick("Pause.Quit", Calling(pause, &Pause::Quit)),
//               kit::PrimaryButton("Resume", icons::kPlay).OnClick("Pause.Resume", Calling(pause,
//               &Pause::Resume)),
//           }),
//       }),
//   }).Build();
//
// The settings that chain onto them are in element.h.
#pragma once

#include "engine/text/icons.h"
#include "engine/ui/element.h"

namespace kb::kit {

// Arrangement.

/// A root. Its children keep the theme's margin from the screen's edge, unless they are floating.
Node<ScreenRoot> Screen(std::string name, Elements children, int order = 0);
/// Children on top of one another, each at its own anchor.
Node<Widget> Stack(Elements children = {});
Node<Widget> Row(Elements children = {});
Node<Widget> Column(Elements children = {});
Node<Widget> Grid(int columns, Elements children = {});
/// Takes up a row's or column's spare length.
Node<Widget> Spacer();
/// Empty room of this length, in a row or a column.
Node<Widget> Space(float length);
/// Empty room as large as a round button on this screen: its place in a row, or a row of them in a column.
Node<Widget> ButtonRoom();
/// These fill their parent unless given a size.
Node<ScrollView> ScrollColumn(Elements children = {});
Node<ScrollView> ScrollRow(Elements children = {});

// Surfaces.

Node<Image> Box(Color color, float cornerRadius = 0);
Node<Image> Picture(const std::shared_ptr<Texture>& texture);
/// Covers its parent to the very edges.
Node<Image> Backdrop(Color top, Color bottom);
/// A column on a sheet of ink, which touches do not pass.
Node<Image> Panel(Elements children = {});
/// A column on a raised tile, for use inside a panel.
Node<Image> Card(Elements children = {});
/// A row on a pill of ink, such as an icon and a sum of money.
Node<Image> Chip(Elements children = {});
/// A panel in the middle of a scrim that dims and blocks the whole screen. Make it a child of the screen.
Node<Image> Modal(Elements children);

// Content.

Node<Label> Text(std::string text, const TextStyle& style = theme::kBody);
Node<Label> Icon(std::string glyph, float size = 28);
/// The node is the coloured part, whose `fillAmount` is the progress; it paints its own track.
Node<Image> ProgressBar(float amount = 0, Color color = theme::kAmber);

// Controls.

Node<kb::Button> Button(const std::string& text, const std::string& icon = {});
/// The amber one: a screen has at most one.
Node<kb::Button> PrimaryButton(const std::string& text, const std::string& icon = {});
/// A disc with an icon. It is never smaller than a finger, so it is wider than `diameter` on a small screen.
Node<kb::Button> IconButton(std::string icon, float diameter = theme::kTouchTarget);
/// A pill that stands in a row of round buttons, and is as tall as they are on any screen.
Node<kb::Button> PillButton(const std::string& text, const std::string& icon = {});
/// Top left, and on the back key.
Node<kb::Button> BackButton();
/// A button whose face is a column of anything: a level, a car, a colour.
Node<kb::Button> Tile(Elements children = {});
/// An invisible control that fills its parent, for drags over the 3D view.
Node<Control> TouchArea();
Node<kb::Slider> Slider(float value = 0, float low = 0, float high = 1, float step = 0);
Node<kb::Toggle> Toggle(const std::string& text, bool on = false);
/// Its list opens in the middle of the screen; the options' handlers are "Dropdown.Choose(0)" and so on.
Node<kb::Dropdown> Dropdown(std::vector<std::string> options, int value = 0);

}  // namespace kb::kit
