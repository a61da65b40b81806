/*
 * Builds the small pieces of interface that parking screens share: discs, panels, captions, signs,
 * and buttons that open a mail or a link. Each function returns a node or an element for the
 * caller to place. Behaviour is attached through With, whose callback receives the finished widget
 * and adds components to its object.
 */
#include "content/parking/screen_parts.h"

#include "content/common/settings_panel.h"
#include "engine/assets/assets.h"
#include "engine/services/links.h"
#include "engine/ui/kit.h"
#include "parking/menu/small_scripts.h"
#include "parking/objects/timed.h"

namespace kb::Parking {
namespace {

// The handler's name is kept as a bare pointer until the button is built, so pass a string
// literal, as both callers below do.
template <class Mail>
kit::Node<Button> Mailed(kit::Node<Button> button, const char* handlerName) {
  return button.With([handlerName](Button& built) {
    auto& mail = built.Owner().Add<Mail>();
    mail.address = AssetValue::Load("config.json")["links"]["contactAddress"].Text();
    built.onClick.Add(handlerName, Calling(Ref(&mail), &Mail::EmailUs));
  });
}

}  // namespace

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

// An empty space of 64 takes the side without the wheel: true gives wheel, bar, space, and false
// gives space, bar, wheel.
kit::Element SideSign(bool left) {
  return kit::Row({left ? WheelSign() : kit::Space(64), kit::Box(theme::kTrack).Size(3, 64),
                   left ? kit::Space(64) : WheelSign()});
}

kit::Node<Button> MailingFeedback(kit::Node<Button> button) {
  return Mailed<FEED>(std::move(button), "FEED.EmailUs");
}

kit::Node<Button> MailingForCode(kit::Node<Button> button) {
  return Mailed<Mailing>(std::move(button), "Mailing.EmailUs");
}

// The target is captured by value, because the click comes long after this call, when the caller's
// string may be gone.
kit::Node<Button> Linking(kit::Node<Button> button, const std::string& target) {
  return button.OnClick("Links.Open(" + target + ")", [target] { Outside<Links>().Open(target); });
}

}  // namespace kb::Parking
