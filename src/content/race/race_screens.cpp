/*
 * Builds the interface of the race and ties it to GamePlayFlow: the play view, the pause and crash
 * views, the revival panel and a cover that hides the first frame. Each builder lays out a screen,
 * binds its labels and panels into the fields of a view or of the flow, and connects its buttons
 * to their methods. Those fields are unset until a screen is built, so whatever uses them comes
 * afterwards. The pause, revival and crash screens are built hidden, one order above the play
 * view, and wait to be shown.
 */
#include "content/race/race_screens.h"

#include "content/common/fanfare.h"
#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/hud/control_faces.h"
#include "content/race/race_cars.h"
#include "engine/ui/kit.h"
#include "race/car/hand_tilt.h"
#include "race/game_play_flow.h"

namespace kb::race {
namespace {

// Even figures give every digit the same width, so a changing number does not jitter from side to
// side.
constexpr TextStyle kReadout{.size = 44,
                             .weight = FontWeight::kBlack,
                             .align = TextAlign::kCentre,
                             .evenFigures = true,
                             .lineHeight = 1};
constexpr TextStyle kBigFigures{.size = 88,
                                .weight = FontWeight::kBlack,
                                .align = TextAlign::kCentre,
                                .evenFigures = true,
                                .lineHeight = 1};
constexpr TextStyle kCaption{
    .size = 16, .weight = FontWeight::kSemiBold, .align = TextAlign::kCentre, .letterSpacing = 0.08f};
// Shared by the modal buttons and the score card, so that their edges line up.
constexpr float kButtonWidth = 416;
constexpr int kModalOrder = 1;

/// Fades away once, this long after it is first shown.
template <class T>
kit::Node<T> FadingOut(kit::Node<T> node, Seconds delay, Seconds duration) {
  // The tween goes on when the widget is made and runs from full opacity to none. The widget
  // itself is not removed afterwards, only invisible.
  return node.With([=](T& widget) {
    auto& fade = widget.Owner().template Add<AlphaTween>(1.0f, 0.0f);
    fade.delay = delay;
    fade.duration = duration;
  });
}

// The least width of 144 keeps the panel steady while its number is short. It lets touches
// through, so that a drag begun on a readout still steers.
kit::Node<Image> Readout(std::string caption, Ref<Label>& figure, Color color) {
  return kit::Panel({kit::Text("0", kReadout).Tint(color).Bind(figure),
                     kit::Text(std::move(caption), kCaption).Tint(theme::kMuted)})
      .Gap(0)
      .Padding(16, 8)
      .Set(&Widget::minSize, {144, 0})
      .Set(&Widget::blocksTouches, false);
}

// The handler sits on the view's object and outlives any single drag. It is told of the release as
// well as the drag, so that it can tell when steering by hand is over.
kit::Element SteeringSurface(Object& owner) {
  const Ref<HandTilt> tilt = owner.Add<HandTilt>();
  return kit::TouchArea()
      .Name("Road")
      .On(&Control::onDrag, "HandTilt.OnDrag", Calling(tilt, &HandTilt::OnDrag))
      .On(&Control::onPointerUp, "HandTilt.OnPointerUp", Calling(tilt, &HandTilt::OnPointerUp));
}

kit::Element Hint() {
  // Converts the game's speed to the scale shown on the speedometer, so that the hint and the KM/H
  // readout agree. Any fraction is cut off.
  const int scoringSpeed = PlayerController::kScoringSpeed * GamePlayFlow::kShownSpeedScale;
  // Stays for five seconds, then fades over half a second.
  return FadingOut(
      kit::Chip({kit::Icon(icons::kTilt).Tint(theme::kCyan),
                 kit::Text(fmt::format("Tilt, drag or A / D to steer. Overtake above {} km/h to score.",
                                       scoringSpeed))})
          .Name("Hint")
          .At(anchor::kTop, {0, -104}),
      5, 0.5f);
}

/// The score leaps at each point, and each step of the countdown leaps and beeps.
void AnimatePlayView(PlayView& view) {
  // Gives a label its own tween from 1.35 times its size back to normal and returns a call that
  // restarts it. A new point during a leap therefore begins the leap again instead of adding
  // another tween.
  const auto leap = [](Label& label) {
    auto& tween = label.Owner().Add<ScaleTween>(Vec2(1.35f), Vec2(1));
    return Calling(Ref(&tween), &Tweener::Restart);
  };
  // Both labels are dereferenced here, so the play screen must have been built and have bound
  // them.
  view.scoreShown.Connect(leap(*view.textScore));
  view.counted.Connect(leap(*view.textCountdown));
  const Ref<AudioSource> beep = AddEffect(view.Owner(), "Countdown", 0.7f);
  const Ref<AudioSource> go = AddEffect(view.Owner(), "Go", 0.7f);
  // A second listener on the same signal as the leap. The last step plays "Go" and each earlier
  // one "Countdown".
  view.counted.Connect([beep, go](bool isLast) { (isLast ? go : beep)->Play(); });
}

Ref<PlayView> BuildPlayView() {
  Object& object = NewObject("PlayView");
  const Ref<PlayView> view = object.Add<PlayView>();
  // A copy of the big figures in a larger size, leaving the shared style as it is.
  TextStyle countdown = kBigFigures;
  countdown.size = 160;
  // The steering surface comes first, so that it lies beneath everything else: buttons and pedals
  // take their own touches and the rest of the screen steers. The countdown starts hidden.
  kit::Screen(
      "Play",
      {
          SteeringSurface(object),
          Clicking(kit::IconButton(icons::kPause).Name("Pause").At(anchor::kTopLeft).Key(KeyRole::kPause),
                   "PlayView.PauseGame", Calling(view, &PlayView::PauseGame)),
          Readout("KM/H", view->textSpeed, theme::kText).At(anchor::kTop),
          Readout("SCORE", view->textScore, theme::kAmber).At(anchor::kTopRight),
          Hint(),
          hud::BrakePedal()
              .At(anchor::kBottomLeft)
              .OnPress("PlayView.BrakeButtonClicked", Calling(view, &PlayView::BrakeButtonClicked)),
          hud::GasPedal()
              .At(anchor::kBottomRight)
              .OnPress("PlayView.GasButtonClicked", Calling(view, &PlayView::GasButtonClicked)),
          kit::IconButton(icons::kHorn, 72)
              .Name("Horn")
              .At(anchor::kBottomLeft, {32, 144})
              .Key(KeyRole::kHorn)
              .OnPress("PlayView.HornButtonClicked", Calling(view, &PlayView::HornButtonClicked)),
          kit::Text("", countdown)
              .Name("Countdown")
              .Tint(theme::kAmber)
              .Offset(0, 90)
              .Set(&Label::shadow, true)
              .Bind(view->textCountdown)
              .Hidden(),
      })
      .Build(object);
  // Has to follow Build, which binds the score and countdown labels that it animates.
  AnimatePlayView(*view);
  return view;
}

Ref<PauseView> BuildPauseView() {
  Object& object = NewObject("PauseView");
  const Ref<PauseView> view = object.Add<PauseView>();
  // Continue answers to both the back and the pause key, so the key that paused the race also
  // resumes it. Its key hints are turned off.
  kit::Screen(
      "Pause",
      {kit::Modal({
          Headline("Paused"),
          kit::Column({
              Clicking(kit::PrimaryButton("Continue", icons::kPlay)
                           .Width(kButtonWidth)
                           .Key(KeyRole::kBack)
                           .Key(KeyRole::kPause)
                           .Set(&Control::showsKeys, false),
                       "PauseView.ContinueButtonClicked", Calling(view, &PauseView::ContinueButtonClicked)),
              Clicking(kit::Button("Restart", icons::kRestart).Width(kButtonWidth),
                       "PauseView.RestartButtonClicked", Calling(view, &PauseView::RestartButtonClicked)),
              Clicking(kit::Button("Menu", icons::kHome).Width(kButtonWidth), "PauseView.MenuButtonClicked",
                       Calling(view, &PauseView::MenuButtonClicked)),
          }),
      })},
      kModalOrder)
      .Build(object);
  // Hidden only after the screen is built, so that the race starts with the play view alone.
  view->Hide();
  return view;
}

// This panel has no view component of its own. The flow holds the panel, its number and the
// refusal button directly, which is why nothing is returned.
void BuildRevivalPanel(const Ref<GamePlayFlow>& flow) {
  // A red flash from 0.9 to nothing in 0.7 seconds. It is the last child of the screen, so it lies
  // over the modal as it fades.
  const auto flash = kit::Backdrop(theme::kBad, theme::kBad).Name("Flash").With([](Image& image) {
    image.Owner().Add<AlphaTween>(0.9f, 0.0f).duration = 0.7f;
    image.Owner().Add<Entrance>();
  });
  kit::Screen(
      "Pn_Revival",
      {
          kit::Modal({
              Headline("Crashed!", theme::kBad),
              kit::Box(theme::kRaised, theme::kRound)
                  .Size(144, 144)
                  .Border(8, theme::kBad)
                  .Children({kit::Text("", kBigFigures).Bind(flow->txt_revival)}),
              kit::Text("Watch a video to drive on and keep your score.").Tint(theme::kMuted),
              kit::Column({
                  Clicking(kit::PrimaryButton("Revive", icons::kVideo).Width(kButtonWidth),
                           "GamePlayFlow.BTN_revival", Calling(flow, &GamePlayFlow::BTN_revival)),
                  // Its room is kept, so that the button above does not move when it appears.
                  kit::Stack(
                      {Clicking(kit::Button("No thanks").Fill().FadeIn(0.1f).Bind(flow->btn_nothank),
                                "GamePlayFlow.BTN_nothank", Calling(flow, &GamePlayFlow::BTN_nothank))})
                      .Size(kButtonWidth, theme::kTouchTarget),
              }),
          }),
          flash,
      },
      kModalOrder)
      .Bind(flow->Pn_Revival)
      .Hidden()
      .Build();
}

kit::Element ScoreCard(Ref<Label>& score) {
  // Clipping keeps the rays inside the card's 416 by 192.
  return kit::Card({Rays(kWhite.WithAlpha(0.3f), 260), kit::Text("SCORE", kCaption),
                    kit::Text("", kBigFigures).Set(&Label::shadow, true).Bind(score)})
      .Gradient(Color::Hex(0xF59A2E), Color::Hex(0xD9433F))
      .Size(kButtonWidth, 192)
      .Set(&Widget::clips, true);
}

// The wallet label belongs to the caller and is filled in here, so the coin count can be updated
// without going through this view.
Ref<CrashView> BuildCrashView(Ref<Label>& wallet) {
  Object& object = NewObject("CrashView");
  const Ref<CrashView> view = object.Add<CrashView>();
  // Plays by itself when its object is enabled, so no other code has to start it.
  AddEffect(object, "Lose", 0.7f).playOnEnable = true;
  // Only the modal is bound to `main`. The coin chip stands beside it in the same screen, so
  // showing or hiding `main` leaves the coins alone.
  kit::Screen(
      "Crash",
      {
          kit::Modal(
              {
                  Headline("Game over"),
                  ScoreCard(view->txt_Score),
                  kit::Column({
                      Clicking(kit::PrimaryButton("Get x3 in coins", icons::kVideo).Width(kButtonWidth),
                               "CrashView.X2_Coin", Calling(view, &CrashView::X2_Coin)),
                      kit::Row({
                                   Clicking(kit::Button("Menu", icons::kHome).Grow(),
                                            "CrashView.MenuButtonClicked",
                                            Calling(view, &CrashView::MenuButtonClicked)),
                                   Clicking(kit::Button("Restart", icons::kRestart).Grow(),
                                            "CrashView.RestartButtonClicked",
                                            Calling(view, &CrashView::RestartButtonClicked)),
                               })
                          .Width(kButtonWidth),
                  }),
              })
              .Bind(view->main),
          CoinChip(wallet).At(anchor::kTopRight),
      },
      kModalOrder)
      .Build(object);
  view->Hide();
  return view;
}

}  // namespace

// The flow must already exist, as the revival buttons keep a reference to it and the builders fill
// in its fields. The cover comes last and starts to fade at once, taking 0.3 seconds.
void BuildRaceScreens(GamePlayFlow& flow) {
  flow.playView = BuildPlayView();
  flow.pauseView = BuildPauseView();
  BuildRevivalPanel(flow);
  flow.crashView = BuildCrashView(flow.txt_coinBar);
  // The road and the car are made in the first frame, under this cover.
  kit::Screen("Cover", {FadingOut(kit::Backdrop(theme::kInk, theme::kInk), 0, 0.3f)}, kModalOrder).Build();
}

}  // namespace kb::race
