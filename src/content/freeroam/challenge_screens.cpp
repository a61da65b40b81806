/*
 * Describes the widgets of a challenge run as small trees and builds them in three places: under
 * the driving screen's `gamePlayParent`, beside widgets that the command row and the pause menu
 * already hold, and in a results screen of their own. Each tree binds its objects and labels to
 * fields of the controller, which are then the way to show and fill them. The trees start hidden,
 * apart from the dashboard and boosts, which are built elsewhere. Button presses leave through the
 * ChallengeActions passed in, so nothing here depends on which class handles them.
 */
#include "content/freeroam/challenge_screens.h"

#include "content/common/fanfare.h"
#include "content/common/money_chips.h"
#include "content/freeroam/challenge_dashboard.h"
#include "content/freeroam/popups.h"
#include "engine/ui/kit.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/hud_scripts.h"

namespace kb::freeroam {
namespace {

using Action = ChallengeActions::Action;

constexpr int kOrder = 5;  // Over the driving screen, under the pause menu and the wallet.
constexpr TextStyle kCount{.size = 150, .weight = FontWeight::kBlack};
constexpr TextStyle kBanner{.size = 64, .weight = FontWeight::kBlack, .evenFigures = true};
// Clears the row of switches, which sits in the same corner. The offer and the camera's panel both
// use it, so they take the same spot. Negative y is down.
constexpr Vec2 kBelowSwitches{0, -88};

kit::Node<Button> Doing(kit::Node<Button> button, const Action& action) {
  return button.OnClick(action.name, action.call);
}

/// Makes a widget spring from that scale to its own, each time it is replayed.
auto Springing(float from) {
  // Captures `from` by value, because the lambda is used after this call has returned.
  return [from](Widget& widget) {
    auto& spring = widget.Owner().Add<ScaleTween>(Vec2{from}, Vec2{1}, Clock::kReal);
    spring.duration = 0.35f;
    // Overshoots before settling: from 1.8 a widget shrinks a little past its own size and comes
    // back, from 0.7 it grows past it.
    spring.ease = Ease::kOutBack;
  };
}

// A white veil that drops from 0.9 opacity to nothing in half a second of real time. Two are
// built, each on its own handle.
kit::Element Flash(Ref<Object>& handle) {
  const auto fading = [](Widget& veil) {
    veil.Owner().Add<AlphaTween>(0.9f, 0.0f, Clock::kReal).duration = 0.5f;
  };
  return kit::Backdrop(kWhite, kWhite).With(fading).Bind(handle).Hidden();
}

// The icon is sized from the text, 4 units larger: with kBanner's 64 it is 68. The figure stays
// empty until something writes to `sum`.
kit::Node<Widget> Prize(Ref<Label>& sum, const TextStyle& style = theme::kFigures) {
  return kit::Row({PrizeIcon(style.size + 4), kit::Text("", style).Tint(theme::kAmber).Bind(sum)})
      .Gap(theme::kGap);
}

// There are two handles: `firstParent` is the panel that pops in, `eventTriggerParent` the stack
// round it that holds the position and the hidden state. Showing the offer takes the outer one.
kit::Element Offer(ChallengeStartWidgets& w, const Action& start) {
  const auto page = kit::Panel({
                                   kit::Row({kit::Text("", theme::kHeading).Bind(w.eventTitleLabel),
                                             kit::Spacer(), Prize(w.acceptWinCashLabel)})
                                       .Width(kFill),
                                   kit::Text("").Tint(theme::kMuted).Wrap(256).Bind(w.eventGoalLabel),
                                   Doing(kit::PrimaryButton("Start", icons::kPlay).Width(256), start),
                               })
                        .Padding(20)
                        .Gap(12)
                        .PopIn()
                        .Bind(w.firstParent);
  return kit::Stack({page}).At(anchor::kTopRight, kBelowSwitches).Bind(w.eventTriggerParent).Hidden();
}

// The spring and the fade sit on the parent, not on the label, so it is `starterWaitParent` that
// has to be replayed for a new count to spring.
kit::Element Countdown(ChallengeStartWidgets& w) {
  return kit::Stack(
             {kit::Text("", kCount).Tint(theme::kAmber).Set(&Label::shadow, true).Bind(w.starterWaitLabel)})
      .At(anchor::kCentre, {0, 150})
      .With(Springing(1.8f))
      .FadeIn()
      .Bind(w.starterWaitParent)
      .Hidden();
}

// `drop` is a positive distance below the top edge, negated because y points up. The two callers
// pass 128 and 200, which keeps their chips 72 apart.
kit::Element Notice(Ref<Object>& handle, Ref<Label>& text, float drop) {
  return kit::Chip({kit::Text("", theme::kHeading).Bind(text)})
      .Padding(24, 12)
      .At(anchor::kTop, {0, -drop})
      .With(Springing(0.7f))
      .Bind(handle)
      .Hidden();
}

// It has no button and appears during driving, so it lets touches through to whatever lies
// beneath.
kit::Element CameraInfo(SpeedCameraWidgets& w) {
  return kit::Panel({kit::Row({kit::Icon(icons::kPhoto).Tint(theme::kCyan),
                               kit::Text("", theme::kButton).Bind(w.fastEventNameLabel)})
                         .Gap(theme::kGap),
                     kit::Text("", theme::kTitle).Bind(w.fastEventPurposeLabel), Prize(w.fastEventCashLabel)})
      .Gap(4)
      .Padding(32, 16)
      .Set(&Widget::blocksTouches, false)
      .At(anchor::kTopRight, kBelowSwitches)
      .SlideIn({300, 0})
      .Bind(w.fastEventInfoParent)
      .Hidden();
}

// Both colours have zero alpha: the backdrop is there to swallow touches, not to be seen. The
// caption has its own handle and can be switched apart from the shield.
kit::Element Shield(ChallengeStartWidgets& w) {
  return kit::Backdrop(kBlack.WithAlpha(0), kBlack.WithAlpha(0))
      .Set(&Widget::blocksTouches, true)
      .Children({kit::Text("Setting out the course", theme::kHeading)
                     .Set(&Label::shadow, true)
                     .FadeIn()
                     .Bind(w.eventLoadingParent)})
      .Bind(w.eventShield)
      .Hidden();
}

/// Words on a sign, with a medal pinned over its left end. Good news shines.
kit::Node<Widget> Verdict(const char* icon, Color color, kit::Element words, bool good) {
  constexpr float kMedal = 144, kOverlap = 32;
  const auto pinned = [](auto node) -> kit::Element {
    // Floating keeps the medal out of the sign's layout. The offset is 32 - 144 = -112, so 112
    // units stick out to the left and 32 lie over the sign.
    return node.Floating().At(anchor::kLeft, {kOverlap - kMedal, 0});
  };
  // Later children lie over earlier ones: rays, sign, medal. The final offset of (144 - 32) / 2 =
  // 56 moves the group right by half of what sticks out, which centres sign and medal together.
  return kit::Stack({pinned(kit::Stack({Rays(color, 240)}).Size(kMedal, kMedal).Hidden(!good)),
                     Sign(std::move(words), color).Padding(56, 24), pinned(Medal(icon, color, kMedal))})
      .Offset((kMedal - kOverlap) / 2, 0);
}

// The three verdicts share one frame, and none is hidden by itself. Showing `finishedParent`
// therefore needs the verdicts' own handles set as well, so that a single one is up.
kit::Element Results(ResultWidgets& w, const ChallengeActions& actions) {
  constexpr TextStyle kWords{.size = 64, .weight = FontWeight::kBlack};
  auto won =
      kit::Stack({Confetti(), Verdict(icons::kTrophy, theme::kAmber, kit::Text("You win!", kWords), true)});
  auto failed = Verdict(icons::kFlag, theme::kBad, kit::Text("Challenge failed", kWords), false);
  const auto sum = Prize(w.finishedCashLabel, kBanner).SlideIn({0, -24}).FadeIn().Bind(w.finishedCashPivot);
  const auto glow = kit::Box(theme::kGood.WithAlpha(0.35f), theme::kRound)
                        .Size(288, 72)
                        .With(Fleeting(0.3f, 1.4f, 0.5f, Clock::kReal))
                        .Bind(w.cashBackground)
                        .Hidden();
  // The fixed 288 by 80 gives the sum the same room whatever its figures; the glow comes first in
  // that stack to lie behind them.
  auto total = Verdict(icons::kGift, theme::kGood,
                       kit::Column({kit::Text("Your prize", theme::kHeading).Bind(w.finishedTopLeftText),
                                    kit::Stack({glow, sum}).Size(288, 80)})
                           .Gap(0),
                       true);
  const auto frame = kit::Stack({won.Bind(w.finishedTextParent), failed.Bind(w.eventFailedParent),
                                 total.Bind(w.finishedTotalParent)})
                         .Height(184)
                         .At(anchor::kTop, {0, -64})
                         .With(Springing(0.6f))
                         .Bind(w.eventFinishedScalePivot);
  // The buttons lie under the right thumb, and leave the car in view.
  const auto corner = [](kit::Elements buttons, Ref<Object>& handle) -> kit::Element {
    return kit::Column(std::move(buttons)).At(anchor::kBottomRight).FadeIn().Bind(handle);
  };
  const auto action = [](kit::Node<Button> button, const Action& act) -> kit::Element {
    return Doing(button.Size(280, 80), act);
  };
  // Both columns of buttons take the same corner and neither starts hidden within the parent, so
  // their two handles decide between Leave with Retry and Continue.
  return kit::Stack(
             {frame,
              corner({action(kit::Button("Leave", icons::kExit), actions.leave),
                      action(kit::PrimaryButton("Retry", icons::kRestart), actions.retry)},
                     w.finalButtonsParent),
              corner({action(kit::PrimaryButton("Continue", icons::kForward), actions.finishedContinue)},
                     w.continueButtonWidgetObject)})
      .Fill()
      .Bind(w.finishedParent)
      .Hidden();
}

/// The marks in the corners of a viewfinder.
kit::Elements Viewfinder() {
  kit::Elements marks;
  // Each corner gets a horizontal and a vertical bar anchored to the same point, which together
  // make an L: eight boxes in all.
  for (const Vec2& corner :
       {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomLeft, anchor::kBottomRight}) {
    marks.push_back(kit::Box(theme::kText, 3).Size(88, 6).At(corner));
    marks.push_back(kit::Box(theme::kText, 3).Size(6, 88).At(corner));
  }
  return marks;
}

kit::Element Capture(FreeroamController& c, const Action& close) {
  // Has to run once the panel's children exist, since it searches them for buttons. Each one found
  // gets a second handler that disables the panel, beside the action Doing gave it.
  const auto hiding = [&c](Widget& panel) {
    c.speedCapturedParent = panel.Owner();
    const Ref<DisableObjectButton> closer = panel.Owner().Add<DisableObjectButton>();
    closer->objectToDisable = panel.Owner();
    for (Button* button : panel.Owner().GetAllInChildren<Button>())
      button->onClick.Add("DisableObjectButton.OnClick", Calling(closer, &DisableObjectButton::OnClick));
  };
  // Joins the list that also holds the gauge's unit label, so both can change units together.
  const auto unit = kit::Text("KPH", theme::kButton).Tint(theme::kMuted).With([&c](Label& label) {
    c.KMHLabels.emplace_back(label);
  });
  const auto ticket =
      kit::Panel({kit::Row({kit::Icon(icons::kPhoto, 48).Tint(theme::kCyan),
                            kit::Text("", kBanner).Bind(c.speedCapturedSpeedLabel), unit, kit::Space(16),
                            Prize(c.speedCamCapturedCashLabel, theme::kTitle)})})
          .Padding(32, 12)
          .At(anchor::kTop, {0, -24});
  return kit::Stack(Viewfinder())
      .Children(
          {ticket,
           Doing(kit::PrimaryButton("Drive on", icons::kPlay), close).At(anchor::kBottomRight, {-32, 32})})
      .Fill()
      .FadeIn()
      .With(hiding)
      .Hidden();
}

// Stands in for the ordinary row of exits in the pause menu. The buttons are 232 wide, like the
// three distance cards above them.
kit::Element PausePage(ChallengeStartWidgets& w, const ChallengeActions& actions) {
  constexpr float kButtonWidth = 232;
  return kit::Row({Doing(kit::Button("Leave", icons::kExit).Width(kButtonWidth), actions.cancel)
                       .Bind(w.leaveEventButton),
                   Doing(kit::Button("Restart", icons::kRestart).Width(kButtonWidth), actions.restart),
                   Doing(kit::PrimaryButton("Resume", icons::kPlay).Width(kButtonWidth), actions.resume)})
      .Bind(w.pauseChallangeParent)
      .Hidden();
}

}  // namespace

void BuildChallengeScreens(FreeroamController& c, const ChallengeActions& actions) {
  // The same treatment as ScaledByHudSize gives the driving groups. The offer, camera panel,
  // countdown and notices go without it and keep their size.
  const auto scaled = [&c](Widget& group) {
    group.pivot = group.anchor;
    c.guiScalePivots.emplace_back(group);
  };
  // ButtonRoom keeps a place free for the command row, which is anchored to the same corner, so
  // the boosts come below it.
  auto underCommands = kit::Column({kit::ButtonRoom(), Boosts(c, actions).With(scaled)})
                           .Gap(2 * theme::kGap)
                           .Align(anchor::kLeft)
                           .At(anchor::kTopLeft);
  kit::Stack({Dashboard(c).With(scaled), underCommands, Offer(c, actions.start), CameraInfo(c), Countdown(c),
              Notice(c.smashPointParent, c.smashPointLabel, 128),
              Notice(c.extraTimeParent, c.extraTimeLabel, 200)})
      .Name("Challenge")
      .Fill()
      .Build(*c.gamePlayParent);
  // Built into the restart button's parent, so it joins the command row as one more button.
  Doing(kit::IconButton(icons::kFlag), actions.returnParkour)
      .With(Springing(1.6f))
      .Bind(c.returnParkourButton)
      .Hidden()
      .Build(*c.restartCarButton->Parent());
  // Shares a parent with `pauseFreeroamParent`, so either row can be shown in the same panel.
  PausePage(c, actions).Build(*c.pauseFreeroamParent->Parent());
  // The screen itself stays up and its parts are hidden one by one. Their order matters: the
  // flashes lie over the capture they reveal, and the shield comes last to cover everything else
  // here.
  kit::Screen(
      "ChallengeResults",
      {Results(c, actions), Capture(c, actions.closeCapture), Flash(c.flashEvent), Flash(c.flash), Shield(c)},
      kOrder)
      .Build();
}

}  // namespace kb::freeroam
