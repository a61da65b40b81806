/*
 * Builds the small widgets that the track's screens share, and wires them to the rules behind
 * them. The builders return nodes, so callers can go on chaining layout, names and handlers. Work
 * that needs the real widget is left to closures given to `With`: these fill in its fields, or add
 * a rule component to its object and then hook the button's events to that rule.
 */
#include "content/track/interface/parts.h"

#include "content/common/interface_sounds.h"
#include "engine/ui/painter.h"
#include "vehicle/controls/ui_controller.h"

namespace kb::track {
namespace {

class SymbolImage : public Image {
 public:
  std::string text;
  TextStyle style{.weight = FontWeight::kBlack, .align = TextAlign::kCentre, .lineHeight = 1};

  Vec2 ContentSize(const Ruler& ruler, float) const override { return ruler.Measure(text, style); }
  // Lightened a little, so that the darkest grey still shows on ink.
  void Paint(Painter& painter) const override {
    painter.Text(Bounds(), text, style, Lerp(color, kWhite, 0.2f));
  }
};

class KeyBadge : public Widget {
 public:
  std::string key;

  // Draws round its centre and ignores its own size, which is why KeyHint can make it a mere 4 by
  // 4.
  void Paint(Painter& painter) const override { PaintKeyBadge(painter, Bounds().Centre(), key); }
};

}  // namespace

kit::Node<Image> Symbol(const std::string& text, float size) {
  // The cast holds because `Of` makes a SymbolImage, although the node is typed as an Image.
  return kit::Node<Image>::Of<SymbolImage>("Symbol").With([=](Image& image) {
    auto& symbol = static_cast<SymbolImage&>(image);
    symbol.text = text;
    symbol.style.size = size;
  });
}

kit::Node<Button> Tool(kit::Element picture, kit::Element caption) {
  return kit::Tile({std::move(picture), std::move(caption)})
      .Size(76, theme::kTouchTarget)
      .Set(&Widget::leastPixels, theme::kTouchTarget)
      .Padding(2)
      .Gap(2);
}

kit::Node<Button> Tool(const char* icon, const std::string& caption) {
  return Tool(kit::Icon(icon), kit::Text(caption, kCaption)).Name(caption);
}

kit::Element KeyHint(const std::string& key) {
  return kit::Node<KeyBadge>("Key")
      .Set(&KeyBadge::key, key)
      .Floating()
      .Size(4, 4)
      .At(anchor::kBottom, {0, -6});
}

kit::Node<Label> Caption(std::string text) {
  return kit::Text(std::move(text), kCaption).Tint(theme::kMuted);
}

kit::Element ColorSliders(std::array<Ref<Slider>*, 3> sliders, const std::string& handler,
                          const std::function<void()>& changed) {
  constexpr std::pair<const char*, Color> kChannels[]{
      {"(red)", theme::kBad}, {"(green)", theme::kGood}, {"(blue)", Color::Hex(0x4C8DFF)}};
  kit::Elements rows;
  for (size_t i = 0; i < sliders.size(); ++i) {
    // `kChannels` runs in the order of `sliders`, so slider 0 is red; with the handler
    // "DialColour" it is named "DialColour(red)".
    const auto [channel, color] = kChannels[i];
    auto slider =
        kit::Slider(1).Name(handler + channel).Width(kFill).Set(&Slider::accent, color).Bind(*sliders[i]);
    // Drops the slider's value, and copies `changed`, which is only borrowed here.
    if (changed) slider.OnChange(handler + channel, [changed](float) { changed(); });
    rows.push_back(slider);
  }
  return kit::Column(rows).Gap(0).Width(kFill);
}

kit::Node<Button> WithAxis(kit::Node<Button> control, const std::string& name,
                           Ref<Vexa_UIController30>& axis) {
  return control.With([name, &axis](Button& button) {
    // Filled before Calling reads it, or the press would go to an old or empty handle. `axis` is
    // captured by reference, so the caller's handle has to live until this closure has run.
    axis = button.Owner().Add<Vexa_UIController30>();
    button.onPress.Add("Vexa_UIController30.OnPress(" + name + ")",
                       Calling(axis, &Vexa_UIController30::OnPress));
  });
}

kit::Node<Button> AsSwitch(kit::Node<Button> button, Vexa_UIDashboardButton30::ButtonType type,
                           const char* name) {
  return button.With([=](Button& face) {
    const Ref<Vexa_UIDashboardButton30> rules = face.Owner().Add<Vexa_UIDashboardButton30>(type);
    // A button without such a child is still a switch, but its rule is given no image.
    if (const Object* symbol = face.Owner().Find("Symbol")) rules->image = symbol->Get<Image>();
    face.onClick.Add(std::string("Vexa_UIDashboardButton30.OnClicked(") + name + ")",
                     Calling(rules, &Vexa_UIDashboardButton30::OnClicked));
    face.onClick.Add("PlayClick", PlayClick);
  });
}

}  // namespace kb::track
