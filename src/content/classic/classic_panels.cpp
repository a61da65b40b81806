/*
 * Builds the panels that interrupt or end a drive: the question of the stake before a challenge,
 * the summary afterwards, and the dark cover for leaving the scene. The panels start hidden, and
 * the controller shows them and fills in their texts through the fields bound here. Taps on their
 * buttons call the controller's methods. The cover has a screen of its own, because it must lie
 * above the others.
 */
#include "content/classic/classic_screens.h"
#include "content/common/money_chips.h"

namespace kb::classic {
namespace {

using Rules = MenuController;

constexpr int kOrder = 4;  // Under the flashes and the wallet.
constexpr int kFadeOrder = 40;
constexpr float kCardWidth = 248;

// The amount is empty until the controller writes it through the bound label. Stake and prize
// differ in colour alone.
kit::Element Sum(const char* name, Color color, Ref<Label>& sum) {
  return kit::Card(
             {kit::Text(name, theme::kButton).Tint(theme::kMuted),
              kit::Row({CashIcon(40), kit::Text("", theme::kTitle).Tint(color).Bind(sum)}).Gap(theme::kGap)})
      .Size(kCardWidth, 136);
}

kit::Element Stake(Rules& c, const Binding& bind) {
  const auto video = kit::Tile({kit::Row({kit::Icon(icons::kVideo).Tint(theme::kCyan),
                                          kit::Text("", theme::kButton).Bind(c.rewardedVideoBetLabel)})
                                    .Gap(theme::kGap)})
                         .Width(kFill);
  // Also answers to the back key, but does not show that on the button.
  const auto cancel =
      kit::Button("Cancel", icons::kClose).Key(KeyRole::kBack).Set(&Control::showsKeys, false);
  // The goal wraps at two card widths, 2 * 248 = 496, so a long text stays about as wide as the
  // cards and buttons below. The video offer and the accept button are bound separately, so each
  // can change without the rest of the panel.
  return kit::Modal(
             {
                 kit::Column({kit::Text("", theme::kTitle).Bind(c.stakeTitleLabel),
                              kit::Text("", theme::kButton).Wrap(2 * kCardWidth).Bind(c.stakeGoalLabel)})
                     .Gap(theme::kGap),
                 kit::Row({Sum("Stake", theme::kBad, c.acceptLoseCashLabel),
                           Sum("Prize", theme::kGood, c.stakeWinCashLabel)}),
                 kit::Text("").Tint(theme::kMuted).Bind(c.acceptBetTipLabel),
                 bind(video, "WatchStakeVideo", &Rules::WatchStakeVideo).Bind(c.rewardedVideoButtonBet),
                 kit::Row({bind(cancel, "DisableAcceptBetParent", &Rules::DisableAcceptBetParent)
                               .Width(kCardWidth),
                           bind(kit::PrimaryButton("Accept", icons::kCheck), "StartEvent", &Rules::StartEvent)
                               .Width(kCardWidth)
                               .Bind(c.acceptButton)}),
             })
      .Bind(c.acceptBetParent)
      .Hidden();
}

kit::Element Figure(const char* icon, const char* name, Ref<Label>& figure) {
  return kit::Row({kit::Icon(icon).Tint(theme::kCyan), kit::Text(name, theme::kButton).Tint(theme::kMuted),
                   kit::Spacer(), kit::Text("", theme::kFigures).Bind(figure)})
      .Width(kFill);
}

/// At the side, so that the car stays in view.
kit::Element Summary(Rules& c, const Binding& bind) {
  constexpr TextStyle kScore{.size = 64, .weight = FontWeight::kBlack, .evenFigures = true};
  const auto score =
      kit::Card({kit::Text("Drift score", theme::kButton).Tint(theme::kMuted),
                 kit::Text("", kScore).Tint(theme::kAmber).Bind(c.summaryDriftLabel),
                 kit::Text("New best!", theme::kButton).Tint(theme::kGood).Bind(c.newBestMark)})
          .Gap(0)
          .Width(kFill);
  // Hidden apart from the panel, so that the score can be seen before there is a way out.
  const auto exits = kit::Row({bind(kit::Button("Restart", icons::kRestart).Grow(), "RestartGameButton",
                                    &Rules::RestartGameButton),
                               bind(kit::PrimaryButton("Garage", icons::kGarage).Grow(), "BackToGarageButton",
                                    &Rules::BackToGarageButton)})
                         .Width(kFill)
                         .FadeIn()
                         .Bind(c.summaryButtonsParent)
                         .Hidden();
  // The stack around the exits has a fixed height, which keeps their room free while they are
  // hidden; otherwise the panel would grow when they appear. The slide starts 448 to the left,
  // more than the panel's width of 424, so it comes in from beyond the edge.
  return kit::Panel({kit::Text("Drive over", theme::kTitle), score,
                     Figure(icons::kTrophy, "Best on this map", c.summaryBestLabel),
                     Figure(icons::kUp, "Jumped", c.summaryJumpLabel),
                     kit::Stack({exits}).Size(kFill, theme::kTouchTarget)})
      .Width(424)
      .At(anchor::kTopLeft)
      .SlideIn({-448, 0})
      .Bind(c.summaryParent)
      .Hidden();
}

}  // namespace

void BuildPanels(MenuController& c) {
  const Binding bind{c};
  kit::Screen("ClassicPanels", {Stake(c, bind), Summary(c, bind)}, kOrder).Build();
  // Covers the whole view in an order far above the panels, and blocks touches so that no button
  // beneath can be tapped once leaving has begun.
  kit::Screen("Leaving",
              {kit::Backdrop(theme::kInk, theme::kInk).Set(&Widget::blocksTouches, true).FadeIn(0.1f)},
              kFadeOrder)
      .Bind(c.sceneLoadFade)
      .Hidden()
      .Build();
}

}  // namespace kb::classic
