/*
 * Lays out what the driver sees and taps while driving on the classic map. The helpers make pieces
 * of the interface and bind their labels, bars and parents to fields of the controller, which
 * shows, hides and fills them later; button taps go back to the controller's methods. BuildHud
 * gathers the pieces and hands them to the shared freeroam HUD. Pieces that appear for a moment
 * start hidden and carry their own fading.
 */
#include "content/classic/classic_screens.h"
#include "content/common/money_chips.h"
#include "content/freeroam/hud_frame.h"
#include "content/freeroam/popups.h"
#include "engine/math/format.h"

namespace kb::classic {
namespace {

using freeroam::Fleeting;
using freeroam::kSwitchCaption;
using freeroam::Switch;
using Rules = MenuController;

// These buttons stand outside freeroamParent, so hiding that parent leaves them in place. ResetCar
// is bound to a field as well, since the controller needs to reach the button itself and not just
// hear its taps.
kit::Node<Widget> Commands(Rules& c, const Binding& bind) {
  return kit::Row(
             {
                 bind(kit::IconButton(icons::kPause).Key(KeyRole::kPause), "PauseGame", &Rules::PauseGame),
                 bind(kit::IconButton(icons::kCamera), "ChangeCamera", &Rules::ChangeCamera),
                 bind(kit::IconButton(icons::kPerson), "UseInsideCamera", &Rules::UseInsideCamera),
                 bind(kit::IconButton(icons::kFilm), "UseCinematicCamera", &Rules::UseCinematicCamera),
                 bind(kit::IconButton(icons::kRestart), "ResetCar", &Rules::ResetCar)
                     .Bind(c.restartCarButton),
             })
      .Gap(theme::kGap)
      .At(anchor::kTopLeft);
}

kit::Element Lamp(Rules::Marks& marks) {
  const auto lamp = [](Color color) { return kit::Box(color, theme::kRound).Size(32, 6); };
  // The two lamps lie in the same place, so the switch reads correctly when one is shown and the
  // other hidden. The marks come in by reference because the binding writes into the controller's
  // own fields.
  return kit::Stack({lamp(theme::kGood).Bind(marks.on), lamp(theme::kTrack).Bind(marks.off)}).Height(14);
}

/// What a challenge does without. Each corner of it scales with the HUD, as the commands do.
kit::Node<Widget> RoamingButtons(Rules& c, const Binding& bind) {
  const auto name = [](const char* text) { return kit::Text(text, kSwitchCaption); };
  // Two words stacked in one place, used like the lamps: the on mark is DRIFT and the off mark is
  // GRIP.
  const auto handling = kit::Stack({name("DRIFT").Tint(theme::kAmber).Bind(c.driftMarks.on),
                                    name("GRIP").Tint(theme::kMuted).Bind(c.driftMarks.off)});
  // The caption is made from the same constant as the reward notice in BuildHud, so the offer and
  // the notice cannot differ.
  const auto video = kit::PillButton("+" + Grouped(Rules::kVideoCash), icons::kVideo).Padding(16, 8);
  const auto switches =
      kit::Row(
          {
              bind(Switch(kit::Icon(icons::kHeadlight, 22).Bind(c.headLightIcon), Lamp(c.headLightMarks)),
                   "HeadLightsButton", &Rules::HeadLightsButton),
              bind(Switch(name("ABS"), Lamp(c.absMarks)), "AbsButton", &Rules::AbsButton),
              bind(Switch(name("ESP"), Lamp(c.espMarks)), "EspButton", &Rules::EspButton),
              bind(Switch(kit::Icon(icons::kFlame, 22), handling), "DriftGripButton",
                   &Rules::DriftGripButton),
          })
          .Gap(theme::kGap)
          .At(anchor::kTopRight)
          .With(freeroam::ScaledByHudSize(c));
  // The video button has its own binding, so it can be hidden without the map button beside it.
  const auto extras = kit::Row({bind(kit::IconButton(icons::kMap), "OpenMap", &Rules::OpenMap),
                                bind(video, "WatchGameplayVideo", &Rules::WatchGameplayVideo)
                                    .Bind(c.rewardedVideoGameplayButtonObject)})
                          .Gap(theme::kGap);
  // Under the commands' row, and of their size.
  const auto under = kit::Column({kit::ButtonRoom(), extras})
                         .Gap(theme::kGap)
                         .Align(anchor::kLeft)
                         .At(anchor::kTopLeft)
                         .With(freeroam::ScaledByHudSize(c));
  // One parent for both corners, so that a single call hides or shows them together. It fills the
  // screen, because the corners are anchored to its edges.
  return kit::Stack({switches, under}).Fill().Bind(c.freeroamParent);
}

// The pivot is bound to the stack of button and refill text, not to the padded column, so moving
// or hiding it leaves the padding alone.
kit::Node<Widget> Booster(Rules& c, hud::DrivingControls& controls) {
  const auto rising = [](Widget& label) {
    label.Owner().Add<PositionTween>(Vec2{0, 64}, Vec2{0, 100}).duration = 1.5f;
  };
  // The text floats, so it takes no room in the layout while it climbs from 64 to 100 above its
  // place. The three times of its fading add up to 0.1 + 0.9 + 0.5 = 1.5 seconds, the length of
  // the climb; change them together.
  const auto refill = kit::Text("", theme::kFigures)
                          .Tint(theme::kCyan)
                          .Set(&Label::shadow, true)
                          .Floating()
                          .With(rising)
                          .With(Fleeting(0.1f, 0.9f, 0.5f))
                          .Bind(c.extraNosLabel)
                          .Hidden();
  // Padded, so that the HUD size scales it about the same corner as the steering below it.
  return kit::Column({kit::Stack({controls.BoosterButton(), refill}).Bind(c.nosPivot), kit::Space(200)})
      .Gap(0)
      .Align(anchor::kLeft)
      .At(anchor::kBottomLeft);
}

kit::Element WearRow(const char* name, Color color, Ref<Image>& bar, Ref<Object>& warning) {
  // The alpha swings from 1 to 0.2 and back, 0.4 seconds each way, so a full blink takes 0.8
  // seconds.
  const auto blinking = [](Widget& icon) {
    auto& blink = icon.Owner().Add<AlphaTween>(1.0f, 0.2f);
    blink.duration = 0.4f;
    blink.style = Tweener::Style::kPingPong;
  };
  const auto alarm = kit::Icon(icons::kWarning, 20).Tint(theme::kBad).With(blinking).Bind(warning).Hidden();
  // The fixed width of the name makes the bars of both rows start at the same place. The bar takes
  // the rest of the row.
  return kit::Row({kit::Text(name, kSwitchCaption).Tint(theme::kMuted).Width(52),
                   kit::ProgressBar(1, color).Size(kFill, 10).Bind(bar), alarm})
      .Gap(theme::kGap)
      .Size(kFill, 22);
}

/// The drive's score, and what is left of the car.
kit::Node<Widget> Condition(Rules& c) {
  const auto panel = kit::Panel({kit::Row({kit::Icon(icons::kFlame, 26).Tint(theme::kAmber), kit::Spacer(),
                                           kit::Text("0", theme::kFigures).Bind(c.totalDriftLabel)})
                                     .Width(kFill),
                                 WearRow("Tyres", theme::kCyan, c.tireBar, c.tiresAttentionParent),
                                 WearRow("Body", theme::kGood, c.durabilityBar, c.crashedWarningParent)})
                         .Gap(2)
                         .Padding(16, 10)
                         .Width(200)
                         .Set(&Widget::blocksTouches, false);
  // The empty space lifts the panel 248 above the bottom corner. The panel itself lets touches
  // through.
  return kit::Column({panel, kit::Space(248)}).Gap(0).Align(anchor::kRight).At(anchor::kBottomRight);
}

/// Low down, like a subtitle, where it hides neither the road nor the score.
kit::Element Message(Rules& c) {
  // The share of the message's time that is spent fading out.
  constexpr float kFadingShare = 0.15f;
  const auto fading = [&c](Widget& chip) {
    c.messageFade = chip.Owner().Add<Tweener>();
    c.messageFade->ease = Ease::kLinear;
    // The tween hides the chip at its end, so whoever shows a message has to start the tween again
    // too.
    c.messageFade->onFinished = [&chip] { chip.Owner().SetActive(false); };
    // With linear easing the share is the part of the time gone by. The chip stays opaque up to a
    // share of 0.85, since the quotient is 1 or more until then; at 0.925 it is 0.075 / 0.15, so
    // half clear, and at 1 it is gone.
    c.messageFade->apply = [&chip](float share) { chip.alpha = Clamp01((1 - share) / kFadingShare); };
  };
  return kit::Chip(
             {kit::Icon(icons::kInfo).Tint(theme::kCyan), kit::Text("", theme::kButton).Bind(c.messageLabel)})
      .Padding(20, 10)
      .At(anchor::kBottom, {0, 16})
      .SlideIn({0, -32})
      .With(fading)
      .Bind(c.messageParent)
      .Hidden();
}

kit::Element TooSlow(Rules& c) {
  const auto speed = [&c](const char* name, Color color, Ref<Label>& figure) {
    // Both captions of the unit join one list instead of being bound to a field each, so the
    // controller can rewrite them in one loop.
    const auto unit =
        kit::Text("KPH").Tint(theme::kMuted).With([&c](Label& label) { c.KMHLabels.emplace_back(label); });
    return kit::Column({kit::Text(name).Tint(theme::kMuted),
                        kit::Text("", theme::kTitle).Tint(color).Bind(figure), unit})
        .Gap(0)
        .Width(112);
  };
  const auto lowering = kit::Row({kit::Text("Lower the limit").Tint(theme::kMuted),
                                  kit::Icon(icons::kDiamond, 26).Tint(theme::kCyan),
                                  kit::Text("", theme::kFigures).Bind(c.lowerSpeedDiamondLabel)});
  // The panel takes no touches, so it cannot get in the way of a control beneath it. It fades by
  // itself after 0.1 + 3 + 0.4 seconds.
  return kit::Panel({kit::Text("Too slow!", theme::kHeading),
                     kit::Row({speed("You", theme::kBad, c.tooSlowCapturedSpeedLabel),
                               speed("Needed", theme::kGood, c.tooSlowRequiredSpeedLabel)}),
                     lowering})
      .Gap(theme::kGap)
      .Padding(24, 16)
      .Set(&Widget::blocksTouches, false)
      .At(anchor::kTopRight, {0, -88})
      .PopIn()
      .With(Fleeting(0.1f, 3, 0.4f))
      .Bind(c.tooSlowParent)
      .Hidden();
}

}  // namespace

void BuildHud(MenuController& c) {
  const Binding bind{c};
  const auto reward = kit::Text("+" + Grouped(Rules::kVideoCash), theme::kFigures).Tint(theme::kAmber);
  // One object makes the pedals and the booster button and is then passed on with them, so the
  // shared HUD works with the same controls that are on the screen.
  hud::DrivingControls controls;
  freeroam::BuildHud(c, controls,
                     {controls.Pedals(false), Booster(c, controls), Condition(c), Commands(c, bind),
                      freeroam::Gears(c, bind).At(anchor::kBottomLeft, {120, 248})},
                     {RoamingButtons(c, bind), Message(c), TooSlow(c),
                      freeroam::Notice({CashIcon(), reward}, {0, -136}, c.rewardAdSuccessParent)});
}

}  // namespace kb::classic
