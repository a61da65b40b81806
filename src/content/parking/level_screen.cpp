/*
 * Builds what the player sees over a main-menu level: the driving controls, the level and coin
 * chips, the panels for winning, crashing, losing and pausing, and the settings panel. Widgets are
 * bound to fields of GameUI and buttons call its methods, so the rules stay there and this code
 * only lays things out. The one piece of state kept here is LevelDial, which remembers the number
 * chosen for a level jump. BuildLevelScreen makes the driving controls as one screen and the chips
 * and panels as a second.
 */
#include "content/parking/level_screen.h"

#include <fmt/format.h>

#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/common/settings_panel.h"
#include "content/parking/driving_controls.h"
#include "content/parking/screen_parts.h"
#include "core/record/data_manager.h"
#include "engine/ui/kit.h"
#include "parking/hud/game_ui.h"

namespace kb::Parking {
namespace {

// `name` only labels the click, while `handler` is what runs; nothing checks that the two agree,
// so change them together.
kit::Node<Button> Bound(kit::Node<Button> button, GameUI& hud, const char* name, void (GameUI::*handler)()) {
  return Clicking(std::move(button), fmt::format("Parking.GameUI.{}", name), Calling(Ref(&hud), handler));
}

// Carries no key of its own: the game-over panel gives it Back, while the pause panel leaves Back
// to Continue.
kit::Node<Button> HomeButton(GameUI& hud) {
  return Bound(Wide(kit::Button("Home", icons::kHome)), hud, "Home", &GameUI::Home);
}

kit::Node<Button> SkipButton(GameUI& hud) {
  return Bound(Wide(kit::Button("Skip level", icons::kVideo)), hud, "Skip_LV", &GameUI::Skip_LV);
}

kit::Element WinPanel(GameUI& hud) {
  auto reward = kit::Row({CoinIcon(40), kit::Text(fmt::format("+{}", GameUI::kWinCoins), theme::kTitle)
                                            .Tint(theme::kAmber)
                                            .Bind(hud.txt_bonus)});
  // The two buttons are bound as one group, so they can be shown or hidden apart from the badge
  // and the coins.
  auto buttons = kit::Column(
      {Bound(Wide(kit::PrimaryButton("Triple the coins", icons::kVideo)), hud, "X2_Coin", &GameUI::X2_Coin),
       Bound(Wide(kit::Button("Next level", icons::kForward)), hud, "Next", &GameUI::Next)});
  return SidePanel({Badge(icons::kParking, theme::kGood),
                    kit::Text("Parked!", theme::kTitle).Width(kButtonWidth).Centred(),
                    reward.Gap(theme::kGap), buttons.Bind(hud.obj_btnWin)})
      .Bind(hud.Pn_Win);
}

kit::Element RevivalPanel(GameUI& hud) {
  auto count = kit::Box(kClear, theme::kRound)
                   .Size(80, 80)
                   .Border(6, theme::kBad)
                   .Children({kit::Text("", theme::kTitle).Bind(hud.txt_revival)});
  // Shares a stack of fixed height with the hint about giving up, so the panel keeps its size
  // whichever of them is showing.
  auto decline = Bound(Wide(kit::Button("No thanks")), hud, "BTN_Nothank", &GameUI::BTN_Nothank)
                     .Key(KeyRole::kBack)
                     .FadeIn(0.1f);
  return SidePanel({count, kit::Text("Crashed!", theme::kTitle),
                    kit::Text("Carry on from where you are?").Tint(theme::kMuted),
                    Bound(Wide(kit::PrimaryButton("Revive", icons::kVideo)), hud, "BTN_revival",
                          &GameUI::BTN_revival),
                    kit::Stack({kit::Text("Or give up when it reaches 0").Tint(theme::kMuted),
                                decline.Bind(hud.btn_nothank)})
                        .Height(theme::kTouchTarget)})
      .Bind(hud.Pn_Revival);
}

kit::Element GameOverPanel(GameUI& hud) {
  return SidePanel(
             {Badge(icons::kClose, theme::kBad), kit::Text("Game over", theme::kTitle),
              Bound(Wide(kit::PrimaryButton("Try again", icons::kRestart)), hud, "Restart", &GameUI::Restart),
              SkipButton(hud), HomeButton(hud).Key(KeyRole::kBack)})
      .Bind(hud.Pn_GameOver);
}

/// Picks the number for the level jump. Like the level list, it offers only the levels that have been
/// reached.
class LevelDial : public Component {
 public:
  explicit LevelDial(int reached) : last(reached), number(reached) {}

  Ref<Label> txt;

  void Turn(int step) {
    // Wraps at both ends. With `last` 5, stepping back from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and
    // stepping on from 5 gives 1. Adding `last` keeps the remainder from going negative for any
    // step down to -last.
    number = (number - 1 + step + last) % last + 1;
    SetText(txt, std::to_string(number));
  }

 private:
  int last, number;
};

kit::Element LevelJump(GameUI& hud) {
  const Data_Manager& record = *Data_Manager::Instance;
  // Never below 1, since LevelDial divides by it. A record at level 12 with a loop of 10 offers
  // 10.
  const int reached = std::max(1, std::min(record.data.level, record.level_loop));
  const Ref<LevelDial> dial = hud.Owner().Add<LevelDial>(reached);
  const auto arrow = [dial](const char* icon, int step) {
    return Clicking(kit::IconButton(icon), fmt::format("LevelDial.Turn({})", step),
                    Calling(dial, &LevelDial::Turn, step));
  };
  // The label must start with the same number as the dial, because the jump reads the label's text
  // at the moment of the click, not the dial's number.
  auto go =
      kit::Button("Go to")
          .Gap(theme::kGap)
          .Padding(theme::kGap)
          .Grow()
          .Children({kit::Text(std::to_string(reached), theme::kButton).Tint(theme::kCyan).Bind(dial->txt)});
  // With only level 1 reached there is nothing to choose, so the row is hidden.
  return kit::Row(
             {arrow(icons::kLeft, -1),
              Clicking(go, "Parking.GameUI.OK", [rules = Ref(&hud), dial] { rules->OK(dial->txt->text); }),
              arrow(icons::kRight, 1)})
      .Gap(theme::kGap)
      .Width(kButtonWidth)
      .Hidden(reached == 1);
}

kit::Element PausePanel(GameUI& hud, const Level& level) {
  // Takes the same two keys as the pause button on the driving screen, so that whatever pauses the
  // level also resumes it.
  auto resume = Bound(Wide(kit::PrimaryButton("Continue", icons::kPlay)), hud, "Continue", &GameUI::Continue);
  return kit::Modal({kit::Text("Paused", theme::kTitle),
                     kit::Text(level.hint).Tint(theme::kMuted).Wrap(kButtonWidth).Centred(),
                     kit::Column({resume.Key(KeyRole::kPause).Key(KeyRole::kBack),
                                  Bound(Wide(kit::Button("Restart", icons::kRestart)), hud, "Restart",
                                        &GameUI::Restart),
                                  SkipButton(hud), LevelJump(hud), HomeButton(hud)})})
      .Bind(hud.Pn_Pause)
      .Hidden();
}

}  // namespace

void BuildLevelScreen(Gmanager& manager, GameUI& hud, const Level& level) {
  auto pause = Bound(kit::IconButton(icons::kPause), hud, "BTN_Pause", &GameUI::BTN_Pause)
                   .Key(KeyRole::kPause)
                   .Key(KeyRole::kBack);
  auto settings = Bound(kit::IconButton(icons::kSettings), hud, "BTN_Settings", &GameUI::BTN_Settings);
  // The pause and settings buttons, mirror and hint go in as extras, so they disappear together
  // with the controls. The chips and panels are on a separate screen and can stay up without them.
  BuildDrivingControls(
      manager, LeverKind::kThreeWay,
      {kit::Row({pause, settings}).At(anchor::kTopLeft), Mirror().Bind(hud.Mirror), Hint(level)});

  auto levelChip = kit::Chip(
      {kit::Icon(icons::kParking).Tint(theme::kCyan), kit::Text("", theme::kFigures).Bind(hud.txt_lv)});
  kit::Screen("LevelScreen", {kit::Row({levelChip, CoinChip(hud.txt_coin)}).At(anchor::kTopRight),
                              WinPanel(hud), RevivalPanel(hud), GameOverPanel(hud), PausePanel(hud, level)})
      .Build();
  hud.Pn_settings = BuildSettingsPanel();
}

}  // namespace kb::Parking
