/*
 * Describes the standard widgets as Nodes with the theme's colours and spacing already set; no
 * object is made until a Node is built. Container sets the flow, gap and children, RaisedButton
 * adds the raised look, and many of the public functions refine these. Settings are applied in the
 * order they were chained, so a later one replaces an earlier, and callers can override a preset
 * in the same way. Dropdown goes further and builds its option list while it is itself being
 * built.
 */
#include "engine/ui/kit.h"

#include <fmt/format.h>

namespace kb::kit {
namespace {

using theme::kGap;

constexpr Color kRaisedTop = Color::Hex(0x34415A);
constexpr Color kModalTop = Color::Hex(0x1A2233);
constexpr Color kAmberTop = Color::Hex(0xFFC54D);
// Shared by sliders, progress bars and dropdowns, so that they have one width in a column.
constexpr float kSliderLength = 320;

template <typename T>
Node<T> Container(std::string name, Flow flow, float gap, Elements children) {
  return Node<T>(std::move(name)).Set(&Widget::flow, flow).Gap(gap).Children(std::move(children));
}

// T must have the colour, border and corner fields that are set here, or this fails to compile.
template <typename T = kb::Button>
Node<T> RaisedButton(std::string name, Flow flow, Elements face) {
  return Container<T>(std::move(name), flow, kGap, std::move(face))
      .Set(&Widget::minSize, Vec2{theme::kTouchTarget})
      .Gradient(kRaisedTop, theme::kRaised)
      .Border(1, theme::kHairline)
      .Radius(theme::kCornerRadius);
}

Node<kb::Button> CaptionedButton(const std::string& text, const std::string& icon, Color ink) {
  Elements face;
  if (!icon.empty()) face.push_back(Icon(icon).Tint(ink));
  if (!text.empty()) face.push_back(Text(text, theme::kButton).Tint(ink));
  // The text doubles as the object's name, so Interface::FindControl can find the button by its
  // caption. A button with only an icon is called "Button".
  return RaisedButton(text.empty() ? "Button" : text, Flow::kRow, std::move(face)).Padding(3 * kGap, kGap);
}

/// A dropdown's list, on a screen of its own so that no panel clips or covers it.
Element OptionList(kb::Dropdown& dropdown) {
  constexpr int kOrder = 50;
  constexpr float kMostHeight = 520;
  // The handlers keep this handle and not the reference, so a click after the dropdown is gone
  // does nothing.
  const Ref<kb::Dropdown> owner = dropdown;
  Elements buttons;
  // Bind holds a reference to each option's handle until the build, so `options` must not grow or
  // shrink in between. The index given to the handler is the option's place in that vector.
  for (int i = 0; i < std::ssize(dropdown.options); ++i) {
    buttons.push_back(
        Button(dropdown.options[i].text, {})
            .Width(kFill)
            .Bind(dropdown.options[i].button)
            .OnClick(fmt::format("Dropdown.Choose({})", i), Calling(owner, &kb::Dropdown::Choose, i)));
  }
  // For n buttons this is n touch targets and n + 1 gaps, counting one above and one below; past
  // 520 the column has to scroll. It is worked out before the buttons are moved away.
  const float height = std::min(buttons.size() * (theme::kTouchTarget + kGap) + kGap, kMostHeight);
  // Fills the screen behind the panel, so that a tap beside the list, or the back key, closes it
  // with the value unchanged.
  auto outside = TouchArea()
                     .Tint(theme::kScrim)
                     .Key(KeyRole::kBack)
                     .Set(&Control::showsKeys, false)
                     .OnClick("Dropdown.Close", Calling(owner, &kb::Dropdown::Close));
  auto panel = Panel({ScrollColumn(std::move(buttons)).Size(400, height).Gap(kGap)})
                   .Tint(theme::kInk)
                   .Padding(0, kGap)
                   .PopIn();
  // Bound to the handle that a tap shows and Close hides. It is hidden as it is built, so the list
  // starts closed.
  return Screen("Options", {outside, panel}, kOrder).Bind(dropdown.list).Hidden();
}

}  // namespace

Node<ScreenRoot> Screen(std::string name, Elements children, int order) {
  return Node<ScreenRoot>(std::move(name))
      .Set(&ScreenRoot::order, order)
      .Padding(theme::kScreenMargin)
      .Children(std::move(children));
}

Node<Widget> Stack(Elements children) {
  return Container<Widget>("Stack", Flow::kAnchored, 0, std::move(children));
}

Node<Widget> Row(Elements children) {
  return Container<Widget>("Row", Flow::kRow, 2 * kGap, std::move(children));
}

Node<Widget> Column(Elements children) {
  return Container<Widget>("Column", Flow::kColumn, 2 * kGap, std::move(children));
}

Node<Widget> Grid(int columns, Elements children) {
  return Container<Widget>("Grid", Flow::kGrid, 2 * kGap, std::move(children)).Set(&Widget::columns, columns);
}

Node<Widget> Spacer() { return Node<Widget>("Spacer").Grow(); }

Node<Widget> Space(float length) { return Node<Widget>("Space").Size(length, length); }

Node<ScrollView> ScrollColumn(Elements children) {
  return Container<ScrollView>("ScrollColumn", Flow::kColumn, 2 * kGap, std::move(children))
      .Fill()
      .Padding(2 * kGap, kGap)
      .Align(anchor::kTop);
}

Node<ScrollView> ScrollRow(Elements children) {
  return Container<ScrollView>("ScrollRow", Flow::kRow, 2 * kGap, std::move(children))
      .Fill()
      .Padding(kGap, 2 * kGap)
      .Align(anchor::kLeft);
}

Node<Image> Box(Color color, float cornerRadius) {
  return Node<Image>("Box").Tint(color).Radius(cornerRadius);
}

Node<Image> Picture(const std::shared_ptr<Texture>& texture) {
  return Node<Image>("Picture").Set(&Image::texture, texture);
}

Node<Image> Backdrop(Color top, Color bottom) {
  return Node<Image>("Backdrop").Gradient(top, bottom).Floating().Fill();
}

// Blocks touches, unlike Card and Chip, so that a tap on its empty parts does not reach what lies
// behind.
Node<Image> Panel(Elements children) {
  return Container<Image>("Panel", Flow::kColumn, 2 * kGap, std::move(children))
      .Padding(3 * kGap)
      .Tint(theme::kPanel)
      .Border(1, theme::kHairline)
      .Radius(theme::kCornerRadius)
      .Set(&Widget::blocksTouches, true);
}

Node<Image> Card(Elements children) {
  return Container<Image>("Card", Flow::kColumn, kGap, std::move(children))
      .Padding(2 * kGap)
      .Tint(theme::kRaised)
      .Border(1, theme::kHairline)
      .Radius(theme::kCornerRadius);
}

Node<Image> Chip(Elements children) {
  return Container<Image>("Chip", Flow::kRow, kGap, std::move(children))
      .Padding(2 * kGap, kGap)
      .Tint(theme::kPanel)
      .Border(1, theme::kHairline)
      .Radius(theme::kRound);
}

Node<Image> Modal(Elements children) {
  constexpr float kFirstAlpha = 0.1f;  // Not quite faded out, so that it blocks from its first frame.
  // The scrim is the outer widget and fades in while the panel inside it pops in. Children that a
  // caller chains on land on the scrim, beside the panel and not in it.
  return Backdrop(theme::kScrim, theme::kScrim)
      .Name("Modal")
      .Padding(theme::kScreenMargin)
      .Set(&Widget::blocksTouches, true)
      .FadeIn(kFirstAlpha)
      .Children({Panel(std::move(children))
                     .Gradient(kModalTop, theme::kInk)
                     .Border(2, theme::kTrack)
                     .Padding(4 * kGap)
                     .Gap(3 * kGap)
                     .Set(&Image::shadow, 3 * kGap)
                     .PopIn()});
}

Node<Label> Text(std::string text, const TextStyle& style) {
  // The setting copies the text into each label, so the same description can be built again.
  return Node<Label>("Text")
      .With([text = std::move(text)](Label& label) { label.text = text; })
      .Set(&Label::style, style);
}

Node<Label> Icon(std::string glyph, float size) {
  return Text(std::move(glyph), {.size = size, .align = TextAlign::kCentre, .lineHeight = 1})
      .Name("Icon")
      .Set(&Widget::minSize, Vec2{size});
}

Node<Image> ProgressBar(float amount, Color color) {
  return Box(color, theme::kRound)
      .Name("ProgressBar")
      .Size(kSliderLength, 1.5f * kGap)
      .Set(&Image::fillAmount, amount)
      .Set(&Image::trackColor, theme::kTrack);
}

Node<kb::Button> Button(const std::string& text, const std::string& icon) {
  return CaptionedButton(text, icon, theme::kText);
}

Node<kb::Button> PrimaryButton(const std::string& text, const std::string& icon) {
  return CaptionedButton(text, icon, theme::kInk)
      .Gradient(kAmberTop, theme::kAmber)
      .Set(&Image::shadow, kGap);
}

Node<kb::Button> IconButton(std::string icon, float diameter) {
  // The glyph is half the diameter, 30 in a button of 60, and the round radius replaces the raised
  // button's own.
  return RaisedButton("IconButton", Flow::kAnchored, {Icon(std::move(icon), diameter / 2)})
      .Size(diameter, diameter)
      .Set(&Widget::leastPixels, theme::kTouchTarget)
      .Radius(theme::kRound);
}

Node<kb::Button> PillButton(const std::string& text, const std::string& icon) {
  return Button(text, icon).Set(&Widget::leastPixels, theme::kTouchTarget).Radius(theme::kRound);
}

Node<Widget> ButtonRoom() {
  return Space(theme::kTouchTarget).Name("ButtonRoom").Set(&Widget::leastPixels, theme::kTouchTarget);
}

Node<kb::Button> BackButton() {
  return IconButton(icons::kBack).Name("Back").At(anchor::kTopLeft).Key(KeyRole::kBack);
}

Node<kb::Button> Tile(Elements children) {
  return RaisedButton("Tile", Flow::kColumn, std::move(children)).Padding(2 * kGap);
}

Node<Control> TouchArea() { return Node<Control>("TouchArea").Floating().Fill(); }

Node<kb::Slider> Slider(float value, float low, float high, float step) {
  return Node<kb::Slider>("Slider").Size(kSliderLength, theme::kTouchTarget).With([=](kb::Slider& slider) {
    // The range goes in before the value, so that the value is set against this range and not the
    // slider's default.
    slider.SetRange(low, high, step);
    slider.SetValueSilently(value);
  });
}

Node<kb::Toggle> Toggle(const std::string& text, bool on) {
  // The space after the text leaves room for the switch, which is not a child of the row.
  Elements face{Text(text, theme::kButton), Space(kb::Toggle::kSwitchWidth)};
  return Container<kb::Toggle>(text.empty() ? "Toggle" : text, Flow::kRow, 2 * kGap, std::move(face))
      .Align(anchor::kLeft)
      .Height(theme::kTouchTarget)
      .With([on](kb::Toggle& toggle) { toggle.SetOnSilently(on); });
}

Node<kb::Dropdown> Dropdown(std::vector<std::string> options, int value) {
  // The setting below finds the caption by this name. Its text stays empty until the dropdown's
  // value is set.
  Elements face{Text("", theme::kButton).Name("Caption"), Spacer(), Icon(icons::kDown).Tint(theme::kMuted)};
  return RaisedButton<kb::Dropdown>("Dropdown", Flow::kRow, std::move(face))
      .Width(kSliderLength)
      .Padding(2 * kGap, kGap)
      .With([options = std::move(options), value](kb::Dropdown& dropdown) {
        // The options must be complete before OptionList runs, as it makes a button for each and
        // keeps references into the vector.
        for (const std::string& text : options) dropdown.options.push_back({text, nullptr});
        dropdown.caption = dropdown.Owner().Find("Caption")->Get<Label>();
        OptionList(dropdown).Build(dropdown.Owner());
        // Comes last, since it writes the caption and marks the chosen option's button, and both
        // handles must be set by then. A value out of range is clamped.
        dropdown.SetValueSilently(value);
      });
}

}  // namespace kb::kit
