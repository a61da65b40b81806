/*
 * Builds screens with the kit, lays them out at various pixel sizes, and compares bounds, painted
 * quads and taps with numbers worked out by hand. Layout is in units with y pointing up, and one
 * unit is one pixel on a 1280 by 720 screen; quads and taps are in pixels. Several tests check one
 * place through both painting and tapping, since the two have to agree. FindClearRect is tested on
 * plain rectangles without a world.
 */
#include "engine/ui/layout.h"
#include "engine/ui/interface_fixture.h"

namespace kb {

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
}

namespace {

using LayoutTest = InterfaceFixture;

TEST_F(LayoutTest, CornersKeepTheirMarginOnEveryShapeOfScreen) {
  kit::Screen("Hud", {Logged("money").Size(100, 80).At(anchor::kTopRight)}).Build();
  // The scale is the smaller of width / 1280 and height / 720: 1024 by 768 gives 0.8 from its
  // width, 3360 by 1440 gives 2 from its height.
  const std::pair<ivec2, float> screens[] = {{{1280, 720}, 1}, {{1024, 768}, 0.8f}, {{3360, 1440}, 2}};
  for (const auto& [pixels, scale] : screens) {
    ui.SetScreenSize(pixels);
    // The centre lies a margin of 24 and half the button's size from the corner. At scale 0.8 that
    // is 59.2 and 51.2 pixels, so the button is at 964.8, 716.8.
    const Vec2 expected = Vec2(pixels) - Vec2{24 + 50, 24 + 40} * scale;
    EXPECT_LT(glm::distance(ui.Paint().quads.front().centre, expected), 0.01f) << pixels.x;
    EXPECT_THAT(Tap(expected), testing::Contains("money click")) << pixels.x;
  }
}

TEST_F(LayoutTest, RoundButtonsStayAFingerWideWhereUnitsAreSmallerThanPixels) {
  Ref<Widget> round, pill, room, below, picture;
  kit::Screen("Hud",
              {kit::Row({kit::IconButton(icons::kPause).Bind(round), kit::PillButton("+250").Bind(pill),
                         kit::Box(kWhite).Size(64, 64).Bind(picture)})
                   .At(anchor::kTopLeft),
               kit::Column({kit::ButtonRoom().Bind(room), kit::Box(kWhite).Size(10, 10).Bind(below)})
                   .Gap(0)
                   .At(anchor::kTopLeft)})
      .Build();
  // The least size is 64 pixels: at scale 0.8 that takes 80 units, and at 0.5 it takes 128. The
  // plain box is no button and stays at 64 units.
  const std::pair<ivec2, float> screens[] = {{{1280, 720}, 64}, {{1024, 768}, 80}, {{640, 360}, 128}};
  for (const auto& [pixels, leastUnits] : screens) {
    ui.SetScreenSize(pixels);
    ui.LayOut();
    EXPECT_EQ(round->Bounds().Size(), Vec2(leastUnits)) << pixels.x;
    EXPECT_EQ(pill->Bounds().Size().y, leastUnits) << pixels.x;
    EXPECT_EQ(room->Bounds(), round->Bounds()) << pixels.x;
    EXPECT_EQ(below->Bounds().max.y, round->Bounds().min.y) << pixels.x;
    EXPECT_EQ(picture->Bounds().Size(), Vec2(64)) << pixels.x;
  }
  // At scale 2, 64 pixels would be only 32 units, but the button does not go below 64 units.
  ui.SetScreenSize({2560, 1440});
  ui.LayOut();
  EXPECT_EQ(round->Bounds().Size(), Vec2(64));
}

TEST_F(LayoutTest, RowsShareSpareRoomAndGridsFitTheirShownCells) {
  Ref<Widget> fixed, wide, grid, third;
  const auto cell = [] { return kit::Stack().Size(40, 20); };
  kit::Screen("Test",
              {kit::Row({cell().Bind(fixed), kit::Stack().Fill(), kit::Stack().Fill().Grow(3).Bind(wide)})
                   .Size(480, 100)
                   .Gap(10)
                   .Padding(10)
                   .At(anchor::kBottomLeft),
               kit::Grid(2, {cell(), cell().Hidden(), cell(), cell().Bind(third)})
                   .Gap(10)
                   .At(anchor::kTopLeft)
                   .Bind(grid)})
      .Padding(0)
      .Build();
  ui.LayOut();
  EXPECT_EQ(fixed->Bounds(), (Rect{{10, 40}, {50, 60}}));
  // Inside the padding the row is 460 wide. Less 40 for the fixed cell and two gaps of 10, 400 are
  // left to share 1 to 3, so the wide one gets 300 and starts at 170.
  EXPECT_EQ(wide->Bounds(), (Rect{{170, 10}, {470, 90}}));
  // The hidden cell takes no place, so three cells fill two rows: 40 + 10 + 40 wide and 20 + 10 +
  // 20 high.
  EXPECT_EQ(grid->Bounds(), (Rect{{0, 670}, {90, 720}}));
  EXPECT_EQ(third->Bounds(), (Rect{{0, 670}, {40, 690}}));
}

TEST_F(LayoutTest, LongTextWrapsOrShrinksButStaysInItsBox) {
  const std::string words = "Park between the two vans without touching either of them";
  for (const kit::Element& content :
       kit::Elements{kit::Text(words).Wrap(), kit::Button(words, icons::kPlay)}) {
    Ref<Image> panel;
    Object& screen = kit::Screen("Test", {kit::Panel({content}).Width(400).Bind(panel)}).Build();
    const Overlay& overlay = ui.Paint();
    // Guards the loop below, which would pass if no text were drawn.
    EXPECT_GT(overlay.quads.size(), 40u);
    for (const OverlayQuad& quad : overlay.quads) EXPECT_TRUE(panel->Bounds().Contains(quad.centre));
    EXPECT_GT(panel->Bounds().Size().y, 48 + 2 * theme::kBody.size);
    // Hidden so that the next round's overlay holds only its own panel.
    screen.SetActive(false);
  }
}

TEST_F(LayoutTest, AlphaAndRotationCarryDownTheTree) {
  kit::Screen(
      "Test",
      {kit::Stack({Logged("spoke").Size(100, 20).Offset(200, 0).Alpha(0.5f)}).Rotation(90).Alpha(0.5f)})
      .Build();
  const OverlayQuad face = ui.Paint().quads.front();
  // The alphas multiply, 0.5 * 0.5. The rotation turns the offset of 200 from rightwards to
  // upwards, from the middle at 640, 360 to 640, 560.
  EXPECT_FLOAT_EQ(face.top.a, 0.25f);
  EXPECT_FLOAT_EQ(face.rotation, 90);
  EXPECT_LT(glm::distance(face.centre, Vec2{640, 560}), 0.01f);
  // Turned upright, the button reaches 50 up but only 10 sideways, so a tap 40 above its middle
  // hits and one 40 to the right misses.
  EXPECT_THAT(Tap({640, 600}), testing::Contains("spoke click"));
  EXPECT_THAT(Tap({680, 560}), testing::IsEmpty());
}

TEST_F(LayoutTest, ATweenRestartedWhileHiddenPlaysOnceShownEvenWhenPaused) {
  Ref<Image> panel;
  kit::Screen("Pause", {kit::Panel().Bind(panel).Hidden()}).Build();
  auto& fade = panel->Owner().Add<AlphaTween>(0.0f, 1.0f, Clock::kReal);
  world.time.scale = 0;
  for (int showing = 0; showing < 2; ++showing) {
    fade.Restart();
    // Longer than the whole fade, so it would be over before the panel is shown if it ran while
    // hidden. It counts real time, as the game's is stopped.
    Run(1);
    Show(panel);
    Run(0.1f);
    EXPECT_THAT(panel->alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Run(0.2f);
    EXPECT_EQ(panel->alpha, 1);
    Hide(panel);
  }
}

TEST_F(LayoutTest, AFillTweenDrawsItsShareAndEndsWithItsImage) {
  Ref<Image> bar;
  Object& screen = kit::Screen("Splash", {kit::ProgressBar(0.2f).Width(200).Bind(bar)}).Build();
  const RoutineHandle filling =
      screen.Get<ScreenRoot>()->StartRoutine(tween::Fill(bar, 1, 1, Clock::kGame, Ease::kLinear));
  Run(0.5f);
  const OverlayQuad filled = ui.Paint().quads.back();
  // Halfway from 0.2 to 1 is 0.6, so 120 of the 200. The bar fills from its left edge at 540,
  // which puts the middle of the filled part at 600.
  EXPECT_NEAR(filled.size.x, 120, 0.1f);
  EXPECT_NEAR(filled.centre.x, 600, 0.1f);

  // The routine runs on the screen, which lives on, so it has to end because its image is gone.
  bar->Owner().Destroy();
  Run(0.1f);
  EXPECT_FALSE(filling.Running());
}

TEST(ClearRect, IsTheNearestPlaceWithinTheRoomThatMeetsNoObstacle) {
  const Rect room{{0, 0}, {100, 100}};
  const std::vector<Rect> corner{{{0, 80}, {40, 100}}, {{80, 60}, {100, 100}}};
  // The rectangle is 20 by 10, so its centre can lie from 10 to 90 across and from 5 to 95 up.
  // Beside the first obstacle, which ends at 40, it comes to 50, or to 58 with a gap of 8.
  const struct {
    const char* name;
    Vec2 centre;
    std::vector<Rect> obstacles;
    std::optional<Vec2> found;
    float gap = 0;
  } cases[] = {
      {"clear", {50, 50}, corner, Vec2{50, 50}},
      {"over the edge", {50, 105}, corner, Vec2{50, 95}},
      {"past the corner", {-5, 110}, {}, Vec2{10, 95}},
      {"beside an obstacle", {35, 95}, corner, Vec2{50, 95}},
      {"below it, which is nearer", {30, 80}, corner, Vec2{30, 75}},
      {"out of a pocket, along the edges of both",
       {60, 95},
       {{{0, 80}, {55, 100}}, {{65, 60}, {100, 100}}},
       Vec2{55, 75}},
      {"touching is no meeting", {50, 50}, {{{0, 55}, {100, 100}}}, Vec2{50, 50}},
      {"nowhere", {50, 50}, {{{10, 0}, {100, 100}}}, std::nullopt},
      {"a gap away from both", {35, 95}, corner, Vec2{58, 95}, 8},
      {"a gap from obstacles, not from the room's edge", {60, 105}, corner, Vec2{60, 95}, 8},
      {"no room for the gap", {10, 50}, {{{25, 0}, {100, 100}}}, std::nullopt, 8},
  };
  for (const auto& [name, centre, obstacles, found, gap] : cases) {
    SCOPED_TRACE(name);
    const std::optional<Rect> rect = FindClearRect(Rect::FromCentre(centre, {20, 10}), room, obstacles, gap);
    // Stops the test on a mismatch, because `found` is read below whenever a rectangle was given.
    ASSERT_EQ(rect.has_value(), found.has_value());
    if (!rect) continue;
    EXPECT_LT(glm::distance(rect->Centre(), *found), 1e-3f) << rect->Centre().x << "," << rect->Centre().y;
    EXPECT_EQ(rect->Size(), Vec2(20, 10));
  }
  EXPECT_EQ(FindClearRect(Rect::FromCentre({50, 50}, {120, 10}), room, {}), std::nullopt);
}

TEST_F(LayoutTest, KeptClearAreasAreWhereShownControlsTheirBadgesAndWhatIsKeptClearAreDrawn) {
  Ref<Widget> group, faded;
  kit::Screen("Hud",
              {kit::Row({Logged("pause").Size(64, 64).Key(KeyRole::kPause), Logged("camera").Size(64, 64)})
                   .Gap(8)
                   .Set(&Widget::pivot, anchor::kTopLeft)
                   .At(anchor::kTopLeft)
                   .Bind(group),
               Logged("hidden").At(anchor::kBottom).Hidden(),
               kit::Stack({Logged("faded")}).At(anchor::kRight).Bind(faded), kit::Box(kWhite).Size(300, 300),
               kit::Box(kWhite).Size(100, 50).Set(&Widget::keptClear, true).At(anchor::kBottomLeft)})
      .Build();
  // Fading the parent takes "faded" out of the list, though the control itself has full alpha. The
  // hidden control and the plain white box are left out as well.
  faded->alpha = 0;
  // Scaled about its top left corner, the 64 wide button covers 96 units from 24 to 120, and the
  // second starts at 24 + 72 * 1.5 = 132.
  group->scale = Vec2{1.5f};
  Frame();
  // The badge of the pause key hangs half its height of 20 below, scaled as its control is.
  EXPECT_THAT(ui.KeptClearAreas(),
              testing::ElementsAre(Rect{{24, 585}, {120, 696}}, Rect{{132, 600}, {228, 696}},
                                   Rect{{24, 24}, {124, 74}}));
  ui.showsKeyBadges = false;
  Frame();
  // Without its badge the area ends at the button's own lower edge, 600, instead of 15 below it.
  EXPECT_EQ(ui.KeptClearAreas().front(), (Rect{{24, 600}, {120, 696}}));
}

TEST_F(LayoutTest, AWidgetMovedOnceLaidOutIsTouchedWhereItWentWithWhatItHolds) {
  Ref<Widget> card;
  kit::Screen(
      "Hud",
      {kit::Stack({kit::Stack({Logged("moved").Size(100, 50)}).Set(&Widget::scale, Vec2{1.5f}).Bind(card)})
           .Set(&Widget::scale, Vec2{2})})
      .Build();
  const Vec2 laidOut = PlaceOf("moved");
  ui.laidOut.Connect([&] { ui.MoveLaidOut(*card, {10, 5}); });
  // Each layout moves it again from where it puts it, in the units of its parent, which doubles them; it
  // still grows about its own middle.
  const Vec2 moved = laidOut + Vec2{20, 10};
  // A second frame shows that the moves do not add up.
  for (int frame = 0; frame < 2; ++frame) {
    Frame();
    EXPECT_LT(glm::distance(PlaceOf("moved"), moved), 0.01f);
  }
  // The tap and the painted quad must both be at the new place.
  EXPECT_THAT(Tap(moved), testing::ElementsAre("moved down", "moved up", "moved click"));
  EXPECT_LT(glm::distance(ui.Paint().quads.front().centre, moved), 0.01f);
}

}  // namespace
}  // namespace kb
