/*
 * Builds the two groups of challenge widgets on the open world's screen: the dashboard with times
 * and scores at the top right, and the column of boosts at the top left. Nearly everything starts
 * hidden or blank. The Bind calls store handles in the structures passed in, and the challenge
 * code shows the parts and writes their texts through those. Those structures must therefore exist
 * before the elements are made.
 */
#include "content/freeroam/challenge_dashboard.h"

#include "engine/ui/kit.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/hud_scripts.h"

namespace kb::freeroam {
namespace {

constexpr float kWidth = 232;
constexpr TextStyle kClock{.size = 44, .weight = FontWeight::kBlack, .evenFigures = true};
constexpr TextStyle kCaption{.size = 18, .weight = FontWeight::kSemiBold};

kit::Node<Label> ClockFace(Ref<Label>& label) { return kit::Text("", kClock).Bind(label); }

/// "Checkpoint      2 / 5"
kit::Node<Widget> Tally(std::string name, Ref<Label>& reached, Ref<Label>& total) {
  // The spacer pushes the figures to the right edge, so tallies of the same width line up under
  // each other. Both numbers stay blank until someone writes to the bound labels.
  return kit::Row({kit::Text(std::move(name)).Tint(theme::kMuted), kit::Spacer(),
                   kit::Text("", theme::kFigures).Bind(reached), kit::Text("/", kCaption).Tint(theme::kMuted),
                   kit::Text("", kCaption).Tint(theme::kMuted).Bind(total)})
      .Gap(6)
      .Width(kWidth);
}

kit::Element Bar(Ref<Image>& bar) { return kit::ProgressBar(0, theme::kGood).Width(kWidth).Bind(bar); }

// The handle is the whole column, so one switch shows or hides a challenge's rows together.
kit::Element Section(Ref<Object>& handle, kit::Elements rows) {
  return kit::Column(std::move(rows)).Gap(4).Bind(handle).Hidden();
}

// The boost supplies the price's icon and the tap's name and handler, while the price itself is
// written later through the bound label. The caption is passed in as an element so that a caller
// can bind that too.
kit::Element BoostButton(const ChallengeActions::Boost& boost, const char* icon, kit::Element caption,
                         Ref<Button>& handle, Ref<Label>& price) {
  const auto cost = kit::Row({kit::Icon(boost.priceIcon, 22).Tint(theme::kCyan),
                              kit::Text("", kCaption).Tint(theme::kCyan).Bind(price)})
                        .Gap(4);
  return kit::Tile({kit::Row({kit::Icon(icon), std::move(caption), cost}).Gap(12)})
      .Padding(20, 8)
      .Height(theme::kTouchTarget)
      .Radius(theme::kRound)
      .OnClick(boost.action.name, boost.action.call)
      .FadeIn()
      .Bind(handle)
      .Hidden();
}

// This has the height and padding of a boost button, which it follows in the column. The bar
// starts full, at 1.
kit::Element DoubleDriftBar(ScoreWidgets& widgets) {
  const auto emptying = [&widgets](Image& bar) {
    // The script sits on the bar's own object. The same bar is stored twice, in the widgets for
    // the score code and in the script as the slider it empties.
    widgets.doubleDriftSliderDecrease = bar.Owner().Add<SliderDecreaseValueOverTime>();
    widgets.doubleDriftSliderDecrease->slider = widgets.doubleDriftSlider = bar;
  };
  return kit::Chip({kit::Text("×2", theme::kButton), kit::ProgressBar(1).Width(128).With(emptying)})
      .Padding(20, 8)
      .Height(theme::kTouchTarget)
      .Bind(widgets.doubleDriftParent)
      .Hidden();
}

}  // namespace

// There is a section for each of four kinds of challenge: time trial, parkour, street show and
// drift. Some rows have a handle of their own besides the section's, so they can be left out
// singly: the laps of a time trial, and the clock and checkpoints of a drift. The drift clock is
// bound twice, once as the label to write and once as the part to hide. The panel does not block
// touches, so it does not get in the way of controls beneath it.
kit::Node<Image> Dashboard(DashboardWidgets& w) {
  return kit::Panel(
             {
                 kit::Text("", kCaption).Tint(theme::kCyan).Bind(w.currentDashboardTitleLabel),
                 Section(w.timeTrialDashboardParent,
                         {ClockFace(w.timeTrialTimerLabel),
                          Tally("Checkpoints", w.completedCheckpointLabel, w.totalCheckpointLabel),
                          Tally("Laps", w.currentLapLabel, w.totalLapLabel).Bind(w.timeTrialLapParent)}),
                 Section(w.parkourDashboardParent,
                         {Tally("Checkpoints", w.parkourCompleted, w.parkourTotal)}),
                 Section(w.streetShowDashboardParent,
                         {ClockFace(w.streetShowTimerLabel),
                          Tally("Points", w.streetShowCurrentPointsLabel, w.streetShowRequiredPointsLabel),
                          Bar(w.streetShowSlider)}),
                 Section(
                     w.driftExtremeDashboardParent,
                     {ClockFace(w.driftExtremeTimerLabel).Bind(w.driftExtremeTimeParent),
                      Tally("Checkpoints", w.driftCurrentCheckpointLabel, w.driftTotalCheckpointsLabel)
                          .Bind(w.driftExtremeCheckpointParent),
                      Tally("Points", w.driftExtremeCurrentPointsLabel, w.driftExtremeRequiredPointsLabel),
                      Bar(w.driftExtremeSlider)}),
             })
      .Gap(4)
      .Padding(20, 16)
      .Set(&Widget::blocksTouches, false)
      .Set(&Widget::keptClear, true)
      .At(anchor::kTopRight)
      .Bind(w.dashboardParent)
      .Hidden();
}

// The controller is also the ScoreWidgets that DoubleDriftBar fills in. The two time boosts get a
// blank caption bound to a label, because their text is written later; Skip and ×2 are fixed.
kit::Node<Widget> Boosts(FreeroamController& c, const ChallengeActions& actions) {
  const auto caption = [](const char* text) { return kit::Text(text, theme::kButton); };
  // The hint is put in a stack of its own below, and it is the stack that fades in and is bound,
  // so text and flag appear together.
  const auto hint = kit::Chip({kit::Text("Fallen off? Tap", theme::kButton),
                               kit::Icon(icons::kFlag).Tint(theme::kAmber), caption("to go back up")});
  return kit::Column(
             {
                 BoostButton(actions.extraTime, icons::kTimer, caption("").Bind(c.extraTimeTimeLabel),
                             c.extraTimeTrialButton, c.extraTimeTrialDiamondLabel),
                 BoostButton(actions.extraTimeSmash, icons::kTimer, caption("").Bind(c.extraTimeSmashLabel),
                             c.extraTimeSmashButton, c.extraTimeSmashDiamondLabel),
                 BoostButton(actions.nextCheckpoint, icons::kSkip, caption("Skip"),
                             c.nextCheckpointParkourButton, c.nextCheckpointDiamondLabel),
                 BoostButton(actions.doubleDrift, icons::kFlame, caption("×2"), c.doubleDriftButton,
                             c.doubleDriftDiamondLabel),
                 DoubleDriftBar(c),
                 kit::Stack({hint}).FadeIn().Bind(c.returnParkourAdvisorParent).Hidden(),
             })
      .Gap(theme::kGap)
      .Align(anchor::kLeft)
      .At(anchor::kTopLeft);
}

}  // namespace kb::freeroam
