/*
 * Drives fingers and keys over screens built with kit::Screen and compares the messages their
 * controls log, frame by frame. Input calls such as TouchDown and KeyDown come first, and the
 * Frame() after them returns what they caused, in order. Controls made with Logged(name) report
 * "down", "up" and "click", so a click that fails to appear is as telling as one that does.
 * PlaceOf(name) turns the name of a control, or of its handler, into the point to touch.
 */
#include "engine/ui/interface_fixture.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TouchTest = InterfaceFixture;

// Finger 1 slides from "gas" onto "left" while finger 2 holds "left". The id ties it to "gas"
// until it lifts, so the slide logs nothing and the lift reaches "gas" alone.
TEST_F(TouchTest, EachFingerStaysWithTheControlItWentDownOn) {
  kit::Screen("Hud", {Logged("gas").At(anchor::kRight), Logged("left").At(anchor::kLeft)}).Build();
  input.TouchDown(1, PlaceOf("gas"));
  input.TouchDown(2, PlaceOf("left"));
  EXPECT_THAT(Frame(), ElementsAre("gas down", "left down"));

  input.TouchMove(1, PlaceOf("left"));
  EXPECT_THAT(Frame(), IsEmpty());
  // No "gas click" follows, because finger 1 lifts away from the control it pressed.
  input.TouchUp(1, PlaceOf("left"));
  EXPECT_THAT(Frame(), ElementsAre("gas up"));
  // Three units off on each axis still counts as a tap, so the click follows the up.
  input.TouchUp(2, PlaceOf("left") + Vec2{3, 3});
  EXPECT_THAT(Frame(), ElementsAre("left up", "left click"));
}

TEST_F(TouchTest, ADragOrALostFingerIsNoTap) {
  kit::Screen("Menu", {Logged("play")}).Build();
  const Vec2 place = PlaceOf("play");
  input.TouchDown(0, place);
  // The finger goes 25 units out and lifts back where it landed. The click is lost all the same,
  // so the path counts and not just its two ends.
  input.TouchMove(0, place + Vec2{25, 0});
  input.TouchUp(0, place);
  EXPECT_THAT(Frame(), ElementsAre("play down", "play up"));

  input.TouchDown(0, place);
  input.ReleaseAll();
  EXPECT_THAT(Frame(), ElementsAre("play down", "play up"));
}

// Each case takes the control away under a resting finger. The release must come in the next frame
// without waiting for the finger, or the pedal would stay pressed; the later lift must log
// nothing, or the release would count twice.
TEST_F(TouchTest, AHeldControlThatCanNoLongerBeUsedIsReleasedOnce) {
  // No lambda captures anything, so each converts to a plain function pointer. Two of them act on
  // the parent, which shows that a state set further up releases the control too.
  const std::pair<const char*, void (*)(Button&)> cases[] = {
      {"hidden", [](Button& button) { button.Owner().Parent()->SetActive(false); }},
      {"destroyed", [](Button& button) { button.Owner().Destroy(); }},
      {"disabled", [](Button& button) { button.interactable = false; }},
      {"faded out", [](Button& button) { button.Owner().Parent()->Get<Widget>()->alpha = 0; }},
  };
  for (const auto& [name, takeAway] : cases) {
    SCOPED_TRACE(name);
    Ref<Button> gas;
    kit::Screen("Hud", {Logged("gas").Bind(gas)}).Build();
    const Vec2 place = PlaceOf("gas");
    input.TouchDown(0, place);
    EXPECT_THAT(Frame(), ElementsAre("gas down"));
    takeAway(*gas);
    EXPECT_THAT(Frame(), ElementsAre("gas up"));
    input.TouchUp(0, place);
    EXPECT_THAT(Frame(), IsEmpty());
  }
}

TEST_F(TouchTest, AModalBlocksFromItsFirstFrameAndAFadedOutOnePassesTouches) {
  Ref<Image> modal;
  // With the trailing 1 the dialog covers the menu, although the menu is built after it.
  kit::Screen("Dialog", {kit::Modal({Logged("ok")}).Bind(modal).Hidden()}, 1).Build();
  kit::Screen("Menu", {Logged("play").At(anchor::kBottomLeft)}).Build();
  const Vec2 place = PlaceOf("play");

  // No Frame() stands between Show and the tap, so the modal has to block from the moment it is
  // shown.
  Show(modal);
  EXPECT_THAT(Tap(place), IsEmpty());
  EXPECT_EQ(ui.FindControl("play").coveredBy, "Modal");
  EXPECT_THAT(Tap(PlaceOf("ok")), ElementsAre("ok down", "ok up", "ok click"));

  Run(1);
  // The modal stays active and only its alpha is 0. That alone lets touches through and drops "ok"
  // from the visible texts.
  modal->alpha = 0;
  EXPECT_THAT(Tap(place), ElementsAre("play down", "play up", "play click"));
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre("play"));
}

// The first handler hides the button in the middle of its own click, yet both Choose handlers
// still run in the order they were attached: 2, then 1.
TEST_F(TouchTest, HandlersRunInOrderAndSkipADestroyedTarget) {
  struct Menu : Component {
    std::vector<int> modes;
    void Choose(int mode) { modes.push_back(mode); }
  };
  Ref<Menu> menu = NewObject("Rules").Add<Menu>();
  Ref<Button> button;
  kit::Screen("Menu", {kit::Button("Go")
                           .Bind(button)
                           .OnClick("Menu.Close", [&button] { Hide(button); })
                           .OnClick("Menu.Choose(2)", Calling(menu, &Menu::Choose, 2))
                           .OnClick("Menu.Choose(1)", Calling(menu, &Menu::Choose, 1))})
      .Build();
  const Vec2 place = PlaceOf("Menu.Choose(1)");
  input.TouchDown(7, place);
  input.TouchUp(7, place);
  Tap(place);  // A second tap in the same frame finds the button gone.
  EXPECT_THAT(menu->modes, ElementsAre(2, 1));

  // Both Choose handlers now refer to a destroyed object. That the button ends up hidden again
  // proves the tap arrived and ran the first handler.
  menu->Owner().Destroy();
  Frame();
  Show(button);
  Tap(place);
  EXPECT_FALSE(button->Live());
}

// The slider holds 4 in a range of 0 to 10. Setting 4 again is no change and is not heard, while
// 50 is cut to 10 and heard as 10.
TEST_F(TouchTest, ASliderClampsAndNotifiesOfChangesOnly) {
  std::vector<float> heard;
  Ref<Slider> slider;
  ui.SetScreenSize({2560, 1440});
  kit::Screen("Settings", {kit::Slider(4, 0, 10, 2)
                               .Bind(slider)
                               .OnChange("Settings.Volume", [&](float value) { heard.push_back(value); })})
      .Build();
  Frame();
  slider->SetValue(4);
  EXPECT_THAT(heard, IsEmpty());

  slider->SetValue(50);
  // Touching sets the value at once from the finger's place: 40 units right of the centre gives 6.
  input.TouchDown(0, PlaceOf("Settings.Volume") + Vec2{40, 0});
  // The lift is far from the slider, but the finger still belongs to it, so the value follows to
  // the lower limit, 0.
  input.TouchUp(0, {0, 0});
  Frame();
  EXPECT_THAT(heard, ElementsAre(10, 6, 0));
}

TEST_F(TouchTest, AnUnaffordableOfferIsVeiledButStillAnswers) {
  Ref<Button> buy;
  kit::Screen("Shop", {Logged("buy").Bind(buy)}).Build();
  // Held by value as the yardstick for the paintings in the loop.
  const Overlay usual = ui.Paint();
  const std::tuple<const char*, bool, bool, bool> cases[] = {
      {"usual", true, false, true}, {"dimmed", true, true, true}, {"disabled", false, false, false}};
  for (const auto& [name, interactable, dimmed, answers] : cases) {
    SCOPED_TRACE(name);
    buy->interactable = interactable;
    buy->dimmed = dimmed;
    const Overlay& overlay = ui.Paint();
    // Dimming adds one quad, painted last and so on top, nearly black and as large as the button.
    // This is an ASSERT because the checks below read front() and back().
    ASSERT_EQ(overlay.quads.size(), usual.quads.size() + (dimmed ? 1 : 0));
    EXPECT_FLOAT_EQ(overlay.quads.front().top.a, usual.quads.front().top.a * (interactable ? 1 : 0.4f));
    if (dimmed) {
      EXPECT_EQ(overlay.quads.back().size, buy->Bounds().Size());
      EXPECT_LT(overlay.quads.back().top.r, 0.1f);
    }
    // Being interactable decides whether a tap is answered; a dimmed button logs its events like
    // the usual one.
    EXPECT_EQ(!Tap(PlaceOf("buy")).empty(), answers);
  }
}

// The toggle starts on, so two taps are heard as false and then true, the new state each time. The
// third tap comes after disabling and adds nothing.
TEST_F(TouchTest, AToggleFlipsOnATapUnlessDisabled) {
  std::vector<bool> heard;
  Ref<Toggle> toggle;
  kit::Screen("Settings", {kit::Toggle("Music", true)
                               .Bind(toggle)
                               .OnChange("Settings.Music", [&](bool on) { heard.push_back(on); })})
      .Build();
  Tap(PlaceOf("Music"));
  Tap(PlaceOf("Music"));
  toggle->interactable = false;
  Tap(PlaceOf("Music"));
  EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(TouchTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrATapOutside) {
  std::vector<int> heard;
  const auto note = [&](int index) { heard.push_back(index); };
  kit::Screen("Settings", {kit::Dropdown({"Arrows", "Wheel", "Tilt"}, 1).OnChange("Settings.Steering", note),
                           Logged("done").At(anchor::kBottomRight)})
      .Build();
  const Vec2 done = PlaceOf("done");
  Tap(PlaceOf("Settings.Steering"));
  // "done" lies outside the open list. The tap closes the list and goes no further, so "done" logs
  // nothing and the choice stays at index 1, "Wheel".
  EXPECT_THAT(Tap(done), IsEmpty());
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre("Wheel", icons::kDown, "done"));

  Tap(PlaceOf("Settings.Steering"));
  Tap(PlaceOf("Dropdown.Choose(2)"));
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre("Tilt", icons::kDown, "done"));
  // Closing the list without a choice is not reported, so index 2 is the only one heard.
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(TouchTest, DraggingAnItemScrollsItsListWhichClipsTouches) {
  Ref<ScrollView> list;
  Ref<Button> last;
  kit::Screen("Levels", {kit::ScrollColumn({Logged("1"), Logged("2"), Logged("3").Disabled(), Logged("4"),
                                            Logged("5").Bind(last)})
                             .Size(200, 200)
                             .Padding(0)
                             .Gap(0)
                             .Bind(list)})
      .Build();
  // Five items, each kTouchTarget high, stand without gaps in a view 200 high, so the last one
  // starts beyond its edge.
  EXPECT_EQ(ui.FindControl("5").reach, Reach::kOffScreen);
  EXPECT_THAT(Tap(last->Bounds().Centre()), IsEmpty());

  // The item is looked up at each call, because the drag before has moved it. A positive distance
  // moves the list forward by as much: 40 units take the position from 0 to 40.
  const auto dragUp = [&](std::string_view item, float distance) {
    const Vec2 place = PlaceOf(item);
    input.TouchDown(0, place);
    input.TouchMove(0, place + Vec2{0, distance});
    Run(0.5f);
    input.TouchUp(0, place + Vec2{0, distance});
    return Frame();
  };
  EXPECT_THAT(dragUp("2", 40), ElementsAre("2 down", "2 up"));
  EXPECT_FLOAT_EQ(list->Position(), 40);
  // "3" is disabled and logs nothing, yet a drag that starts on it still scrolls. 300 more would
  // make 340, but the position stops at the content's height less the 200 in view.
  EXPECT_THAT(dragUp("3", 300), IsEmpty());
  EXPECT_FLOAT_EQ(list->Position(), 5 * theme::kTouchTarget - 200);
  EXPECT_THAT(Tap(PlaceOf("5")), ElementsAre("5 down", "5 up", "5 click"));
}

TEST_F(TouchTest, AHeldKeyIsAFingerOnTheVisibleControlOfItsRole) {
  Ref<Button> gas;
  kit::Screen("Hud", {Logged("gas").Key(KeyRole::kGas).Bind(gas).Hidden()}).Build();
  input.KeyDown("W");
  EXPECT_THAT(Frame(), IsEmpty());
  // "W" is still held from before, so showing the control is enough to press it, with no second
  // KeyDown.
  Show(gas);
  EXPECT_THAT(Frame(), ElementsAre("gas down"));

  // The pedal stays down until the last of its fingers has gone.
  input.TouchDown(0, PlaceOf("gas"));
  EXPECT_THAT(Frame(), IsEmpty());
  input.KeyUp("W");
  Frame();
  EXPECT_TRUE(gas->IsPressed());
  input.ReleaseAll();
  EXPECT_THAT(Frame(), ElementsAre("gas up"));

  // An empty modal built after the hud covers the pedal, and a covered control does not answer its
  // key.
  kit::Screen("Dialog", {kit::Modal({})}).Build();
  input.KeyDown("W");
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(TouchTest, TheBackKeyTapsOnlyTheTopmostBackButton) {
  kit::Screen("Menu", {Logged("quit").Key(KeyRole::kBack).At(anchor::kTopLeft)}).Build();
  Object& dialog = kit::Screen("Dialog", {Logged("close").Key(KeyRole::kBack)}).Build();
  input.KeyDown("Escape");
  EXPECT_THAT(Frame(), ElementsAre("close down"));
  input.KeyUp("Escape");
  EXPECT_THAT(Frame(), ElementsAre("close up", "close click"));

  input.KeyDown("Escape");
  Frame();
  // The dialog goes while Escape is still held. "close" is released without a click, and the held
  // key must not pass on to "quit", or one press would work both screens.
  dialog.SetActive(false);
  EXPECT_THAT(Frame(), ElementsAre("close up"));
}

// Escape goes to a usable back control if there is one and otherwise to the pause control. With a
// dialog over the hud neither answers.
TEST_F(TouchTest, WhereNothingAnswersTheBackKeyItPausesAndTheBadgesSaySo) {
  Ref<Button> pause, back;
  Ref<Image> dialog;
  kit::Screen("Hud", {Logged("pause").Key(KeyRole::kPause).At(anchor::kTopLeft).Bind(pause),
                      Logged("back").Key(KeyRole::kBack).At(anchor::kTopRight).Bind(back).Hidden()})
      .Build();
  kit::Screen("Dialog", {kit::Modal({Logged("ok")}).Bind(dialog).Hidden()}, 1).Build();
  // A frame runs between down and up, and the events of the second frame are appended to those of
  // the first.
  const auto strike = [this](const char* key) {
    input.KeyDown(key);
    Events events = Frame();
    input.KeyUp(key);
    std::ranges::move(Frame(), std::back_inserter(events));
    return events;
  };
  // The outlines of the badges that hang from the control's lower edge.
  const auto badges = [this](const Button& control) {
    // A badge's centre can lie just below the control, so it is raised by 5 before the test for
    // being inside.
    return std::ranges::count_if(ui.Paint().quads, [&control](const OverlayQuad& quad) {
      return quad.borderWidth == 1 && quad.size.y == 20 &&
             control.Bounds().Contains(quad.centre + Vec2{0, 5});
    });
  };
  const Events pauses{"pause down", "pause up", "pause click"};
  const struct {
    const char* name;
    void (*change)(Button& back, Image& dialog);
    Events onEscape;
    // Two when Escape falls to the pause control beside its own key, one when it does not.
    int pauseBadges;
  } cases[] = {
      {"no back control", [](Button&, Image&) {}, pauses, 2},
      {"a back control",
       [](Button& back, Image&) { back.Owner().SetActive(true); },
       {"back down", "back up", "back click"},
       1},
      {"a disabled one",
       [](Button& back, Image&) {
         back.Owner().SetActive(true);
         back.interactable = false;
       },
       pauses, 2},
      {"a dialog over the pause control",
       [](Button&, Image& dialog) { dialog.Owner().SetActive(true); },
       {},
       1},
  };
  for (const auto& [name, change, onEscape, pauseBadges] : cases) {
    SCOPED_TRACE(name);
    // Undoes what the case before may have changed, so that each starts without a back control or
    // dialog.
    Hide(back);
    back->interactable = true;
    Hide(dialog);
    change(*back, *dialog);
    EXPECT_THAT(strike("Escape"), testing::ElementsAreArray(onEscape));
    EXPECT_EQ(badges(*pause), pauseBadges);
    // The pause key is never taken for the back key.
    EXPECT_THAT(strike("P"), testing::ElementsAreArray(dialog->Owner().Active() ? Events{} : pauses));
  }
}

TEST_F(TouchTest, FindingAControlSaysWhyItCannotBeUsed) {
  // "under" and "over" share the default place, and the larger one, listed later, covers the
  // other. Of the two called "twin" only the left one can be used.
  kit::Screen("Menu",
              {Logged("hidden").Hidden(), Logged("far").Offset(2000, 0),
               Logged("off").Disabled().At(anchor::kTop), Logged("under"), Logged("over").Size(300, 100),
               Logged("twin").At(anchor::kLeft), Logged("twin").Disabled().At(anchor::kRight)})
      .Build();
  // A name may carry a handler's suffix, as in "hidden.Click". For "twin" the usable control wins
  // over its disabled namesake.
  const std::pair<const char*, Reach> cases[] = {
      {"nothing", Reach::kMissing}, {"hidden.Click", Reach::kHidden}, {"far", Reach::kOffScreen},
      {"off", Reach::kDisabled},    {"under", Reach::kCovered},       {"twin.OnPress", Reach::kReachable}};
  for (const auto& [name, reach] : cases)
    EXPECT_EQ(Describe(ui.FindControl(name).reach), Describe(reach)) << name;
  EXPECT_THAT(ui.TappableControls(), ElementsAre(testing::Field(&ControlInfo::name, "over"),
                                                 testing::Field(&ControlInfo::name, "twin")));
}

}  // namespace
}  // namespace kb
