#include "content/parking/screen_parts.h"

#include "engine/ui/kit.h"
#include "parking/objects/timed.h"

namespace kb::Parking {

kit::Node<Image> Badge(const char* icon, Color color) {
  return kit::Box(color, theme::kRound).Size(72, 72).Children({kit::Icon(icon, 44).Tint(theme::kInk)});
}

kit::Node<Image> SidePanel(kit::Elements children) {
  return kit::Panel(std::move(children))
      .Set(&Image::shadow, 16)
      .At(anchor::kRight, {0, -24})
      .SlideIn({120, 0})
      .FadeIn(0.1f)
      .Hidden();
}

kit::Node<Image> Caption(std::string heading, std::string line) {
  return kit::Panel(
             {kit::Text(std::move(heading), theme::kHeading).Tint(theme::kAmber), kit::Text(std::move(line))})
      .Gap(0)
      .Padding(24, 12)
      .Set(&Widget::blocksTouches, false)
      .FadeIn();
}

kit::Element Hint(const Level& level) {
  constexpr Seconds kReadingTime = 5;
  return Caption(level.title, level.hint).Name("Hint").At(anchor::kBottom, {0, 16}).With([](Image& card) {
    auto& timer = card.Owner().Add<Destroyer>();
    timer.isDestructable = true;
    timer.DestroyAfter = kReadingTime;
  });
}

}  // namespace kb::Parking
