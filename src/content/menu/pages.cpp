/*
 * Makes the page layers and bar buttons that the menus share, as nodes that callers go on to bind,
 * place or fill. TitledPage is a Page whose backdrop and header go in ahead of the content, so the
 * content lies over the dimming. It starts hidden, and whoever binds it has to show it.
 */
#include "content/menu/pages.h"

namespace kb {

kit::Node<Widget> Page(std::string name, kit::Elements children) {
  return kit::Stack(std::move(children))
      .Name(std::move(name))
      .Floating()
      .Fill()
      .Padding(theme::kScreenMargin);
}

kit::Node<Widget> TitledPage(const std::string& title, kit::Node<Button> back, kit::Elements content) {
  return Page(title, {kit::Backdrop(theme::kInk.WithAlpha(0.88f), theme::kInk.WithAlpha(0.98f)),
                      kit::Row({std::move(back), kit::Text(title, theme::kTitle)})
                          .Gap(3 * theme::kGap)
                          .At(anchor::kTopLeft)})
      .Children(std::move(content))
      .FadeIn(0.1f)
      .Hidden();
}

kit::Node<Button> BarButton(const char* text, const char* icon) {
  return kit::Tile({kit::Icon(icon, 34).Tint(theme::kCyan),
                    kit::Text(text, {.size = 18, .weight = FontWeight::kSemiBold})})
      .Name(text)
      .Size(128, kBarHeight)
      .Padding(theme::kGap)
      .Gap(4);
}

// The button's own text is left empty and the word comes in as a child, which lets the icon stand
// before it.
kit::Node<Button> PlayButton() {
  return kit::PrimaryButton("")
      .Name("Play")
      .Size(280, kBarHeight)
      .At(anchor::kBottomRight)
      .Children({kit::Icon(icons::kPlay, 52).Tint(theme::kInk),
                 kit::Text("PLAY", theme::kTitle).Tint(theme::kInk), kit::Space(theme::kGap)});
}

}  // namespace kb
