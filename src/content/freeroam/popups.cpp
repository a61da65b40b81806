/*
 * Builds the passing pieces of the open-world HUD and binds their handles in the controller,
 * through which other code shows them. Popups gathers the score, bonus, notices and prompts, while
 * Faders stacks full-screen sheets of colour. Notices and two of the sheets take their timing from
 * Fleeting, which switches the widget off at the end so that the next activation starts the fade
 * afresh. The score, the bonus and the prompts have no such ending and stay active until something
 * else hides them.
 */
#include "content/freeroam/popups.h"

#include "content/common/money_chips.h"
#include "engine/scene/world.h"
#include "engine/ui/kit.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/hud_scripts.h"

namespace kb::freeroam {
namespace {

constexpr TextStyle kScore{.size = 52, .weight = FontWeight::kBlack, .evenFigures = true};

// Pickups share one spot 62 units below the cash notice, at -150 against -88, so a pickup and a
// sum can show together.
kit::Element Pickup(const char* icon, Color color, std::string text, Ref<Object>& handle) {
  return Notice({kit::Icon(icon, 36).Tint(color), kit::Text(std::move(text), theme::kHeading)}, {-290, -150},
                handle);
}

kit::Element Score(ScoreWidgets& widgets) {
  return kit::Panel({kit::Text("", kScore).Bind(widgets.scoreLabel),
                     kit::Text("", theme::kHeading).Bind(widgets.scoreTypeLabel)})
      .Gap(0)
      .Padding(32, 8)
      .Set(&Widget::blocksTouches, false)
      .At(anchor::kTop)
      .Bind(widgets.scorePopupParent)
      .Hidden();
}

kit::Element Bonus(ScoreWidgets& widgets) {
  // Both tweens sit on the chip, not on the stack around it: the stack keeps its offset of -136
  // while the chip rises from 0 to 60 within it, ending 76 below the top.
  const auto flyingOff = [](Widget& pivot) {
    pivot.Owner().Add<AlphaTween>(1.0f, 0.0f).duration = 1;
    pivot.Owner().Add<PositionTween>(Vec2{0}, Vec2{0, 60}).duration = 1;
  };
  const auto sum = kit::Text("", theme::kFigures).Tint(theme::kAmber).Bind(widgets.bonusCashLabel);
  return kit::Stack({kit::Chip({PrizeIcon(), sum}).With(flyingOff).Bind(widgets.bonusCashPivot)})
      .At(anchor::kTop, {0, -136})
      .Bind(widgets.cashBonusParent)
      .Hidden();
}

// Returns a Node so that callers can go on adding to it: ShopPrompt appends a button, and Popups
// binds a handle.
kit::Node<Image> Prompt(Ref<Label>& title, Ref<Label>& body) {
  return kit::Panel(
             {kit::Text("", theme::kHeading).Bind(title), kit::Text("").Wrap(320).Centred().Bind(body)})
      .Gap(theme::kGap)
      .At(anchor::kTopRight, {0, -88})
      .PopIn()
      .Hidden();
}

kit::Element ShopPrompt(FreeroamController& controller) {
  const auto opening = [&controller](Button& button) {
    const Ref<SceneOpenerButton> opener = button.Owner().Add<SceneOpenerButton>();
    opener->controller = controller;
    controller.shopEnterButtonOpener = opener;
    button.onClick.Add("SceneOpenerButton.OnClick", Calling(opener, &SceneOpenerButton::OnClick));
  };
  return Prompt(controller.shopEnterTitle, controller.shopEnterDescriptionLabel)
      .Children({kit::PrimaryButton("Enter", icons::kGarage).With(opening)})
      .Bind(controller.shopEnterParent);
}

kit::Node<Image> Veil(Color color) { return kit::Backdrop(color, color); }

}  // namespace

std::function<void(Widget&)> Fleeting(Seconds rise, Seconds stay, Seconds fall, Clock clock) {
  return [=](Widget& widget) {
    auto& fade = widget.Owner().Add<Tweener>();
    fade.duration = rise + stay + fall;
    fade.clock = clock;
    // Linear easing keeps the share in step with elapsed time, which the seconds worked out in
    // apply depend on.
    fade.ease = Ease::kLinear;
    // Left shown, it would make its entrance again whenever the HUD comes back.
    fade.onFinished = [&widget] { widget.Owner().SetActive(false); };
    fade.apply = [&widget, rise, fall, length = fade.duration](float share) {
      // The smaller of the two ramps wins, cut off at 1. A Notice lasts 0.1 + 1.5 + 0.4 = 2 s: at
      // 0.05 s the rise gives 0.5, at 1 s both ramps exceed 1, and at 1.8 s the fall gives 0.2 /
      // 0.4 = 0.5. Rise and fall are divisors, so neither may be zero.
      widget.alpha = Clamp01(std::min(share * length / rise, (1 - share) * length / fall));
    };
  };
}

kit::Node<Image> Notice(kit::Elements content, Vec2 offset, Ref<Object>& handle) {
  return kit::Chip(std::move(content))
      .Padding(24, 12)
      .At(anchor::kTop, offset)
      .PopIn()
      .With(Fleeting(0.1f, 1.5f, 0.4f))
      .Bind(handle)
      .Hidden();
}

kit::Elements Popups(FreeroamController& controller) {
  return {
      Score(controller),
      Bonus(controller),
      Notice(
          {PrizeIcon(), kit::Text("", theme::kFigures).Tint(theme::kAmber).Bind(controller.generalCashLabel)},
          {-290, -88}, controller.generalCashParent),
      Pickup(icons::kDiamond, theme::kCyan, "+1", controller.diamondCollectParent),
      Pickup(icons::kMap, theme::kAmber, "Map found", controller.mapCollectedParent),
      Pickup(icons::kRestart, theme::kCyan, "New tyres", controller.tireCollectedEffect),
      Pickup(icons::kWrench, theme::kGood, "Repaired", controller.repairedEffect),
      Pickup(icons::kBolt, theme::kAmber, "Score ×2", controller.doubleScoreEffect),
      Prompt(controller.lockedMapTitle, controller.lockedMapInfo).Bind(controller.lockedMapParent),
      ShopPrompt(controller),
  };
}

kit::Element Faders(FreeroamController& controller) {
  const auto clearing = [](Widget& veil) {
    veil.Owner().Add<AlphaTween>(1.0f, 0.0f, Clock::kReal).duration = 0.5f;
  };
  // The veils run on the real clock, so slowed or stopped game time does not hold them up. The
  // event fader is opaque from 0.8 to 1.2 s and the cinematic one from 0.9 to 1.1 s; a change
  // meant to go unseen has to fall within those spans.
  return kit::Stack({
                        Veil(theme::kInk).With(clearing),
                        Veil(theme::kCyan).With(clearing).Bind(controller.gravityEffect).Hidden(),
                        Veil(theme::kInk)
                            .With(Fleeting(0.8f, 0.4f, 0.5f, Clock::kReal))
                            .Bind(controller.faderEvent)
                            .Hidden(),
                        Veil(theme::kInk)
                            .With(Fleeting(0.9f, 0.2f, 0.5f, Clock::kReal))
                            .Bind(controller.finishedEventCinematicFade)
                            .Hidden(),
                    })
      .Floating()
      .Fill()
      .Bind(controller.faderpanel);
}

}  // namespace kb::freeroam
