// The parking menu's five modes, their level lists, and the wait before a level.
#include "content/menu/dioramas.h"
#include "content/parking/screen_parts.h"
#include "content/parking_menu/house_ads.h"
#include "content/parking_menu/mode_pictures.h"
#include "content/parking_menu/screens.h"
#include "engine/ui/painter.h"
#include "parking/menu/small_scripts.h"

namespace kb::Parking {
namespace {

using theme::kGap;

// A page of levels is two rows of this many, so ten.
constexpr int kColumns = 5;

// The first mode has no lock. The others get a dark layer over the whole tile, bound to the mode's
// lock handle, with a button that calls the check for that mode.
kit::Element ModeTile(MainMenu& menu, int mode, const ModeCard& card) {
  // Indexed by mode - 2, since mode 1 needs no check: mode 2 uses share_check and mode 5 uses
  // mode5_check. Keep the order.
  const std::pair<const char*, void (MainMenu::*)()> checks[] = {{"share_check", &MainMenu::share_check},
                                                                 {"mode_3_check", &MainMenu::mode_3_check},
                                                                 {"mode4_check", &MainMenu::mode4_check},
                                                                 {"mode5_check", &MainMenu::mode5_check}};
  // Progress is a count of finished levels. It is turned into a float before the division below,
  // as whole numbers would give 0 until the last level is done.
  const int levels = LevelCountOfMode(mode), done = MainMenu::ProgressOf(mode);
  auto tile =
      kit::Tile({Scenery(card, 216, 256), kit::Text(card.title, {.size = 26, .weight = FontWeight::kBlack}),
                 kit::Text(card.promise, {.size = 16}).Tint(theme::kMuted),
                 kit::Row({kit::ProgressBar(float(done) / levels, theme::kGood).Width(128),
                           kit::Text(fmt::format("{}/{}", done, levels))})
                     .Height(40)})
          .Name(card.title)
          .Padding(kGap);
  kit::Elements layers{Bound(tile, menu, "mode_selection", &MainMenu::mode_selection, mode)};
  if (mode > 1) {
    const auto& [name, check] = checks[mode - 2];
    layers.push_back(kit::Box(theme::kInk.WithAlpha(0.45f), theme::kCornerRadius)
                         .Floating()
                         .Fill()
                         .Children({Bound(kit::IconButton(icons::kLock).At(anchor::kTopRight, {-16, -16}),
                                          menu, name, check)})
                         .Bind(menu.modes[mode - 1].lock));
  }
  return kit::Stack(std::move(layers));
}

// The look follows from the progress alone. With 3 levels done, tiles 1 to 3 are green with a
// tick, tile 4 is amber with a play sign, and from 5 on that icon is hidden. The button starts
// disabled and the padlock is bound to level.lock, so opening a level is left to the menu.
kit::Element LevelTile(MainMenu& menu, int mode, int number) {
  // Modes and levels count from 1 and the arrays from 0. LevelList must have sized the levels
  // before this line, and they must not be resized afterwards, or the reference would dangle.
  MenuMode::Level& level = menu.modes[mode - 1].levels[number - 1];
  const int done = MainMenu::ProgressOf(mode);
  const bool next = number == done + 1;
  auto tile =
      kit::Tile({kit::Text(std::to_string(number), theme::kTitle).Tint(next ? theme::kInk : theme::kText),
                 kit::Icon(icons::kLock).Tint(theme::kMuted).Bind(level.lock),
                 kit::Icon(next ? icons::kPlay : icons::kCheck)
                     .Tint(next ? theme::kInk : theme::kText)
                     .Hidden(number > done + 1)})
          .Size(136, 168)
          .Disabled()
          .Bind(level.button);
  if (number <= done) tile.Gradient(Color::Hex(0x2F8F63), Color::Hex(0x1F6B4B));
  if (next) tile.Gradient(Color::Hex(0xFFC54D), theme::kAmber);
  return Bound(tile, menu, "level_selection", &MainMenu::level_selection, number);
}

/// Shows one half of a list that is too long for a page.
class LevelPager : public Component {
 public:
  std::array<Ref<Object>, 2> pages;
  std::array<Ref<Button>, 2> arrows;

  // The arrow of the page on show is switched off and the other one on: Turn(1) hides the first
  // ten levels, enables the left arrow and disables the right one.
  void Turn(int page) {
    for (const int i : {0, 1}) {
      Show(pages[i], i == page);
      arrows[i]->interactable = i != page;
    }
  }
};

// Makes ten tiles without asking how many levels there are, so levels first to first + 9 must
// exist: a mode needs 10 of them for one grid and 20 for two.
kit::Node<Widget> LevelGrid(MainMenu& menu, int mode, int first) {
  kit::Elements tiles;
  for (int i = 0; i < 2 * kColumns; ++i) tiles.push_back(LevelTile(menu, mode, first + i));
  return kit::Grid(kColumns, std::move(tiles)).PopIn();
}

kit::Element PagedLevels(MainMenu& menu, int mode) {
  // Each paged mode adds a pager of its own to the menu's object, so turning one list leaves the
  // others alone.
  const Ref<LevelPager> pager = menu.Owner().Add<LevelPager>();
  const auto arrow = [pager](const char* icon, int page) {
    return kit::IconButton(icon)
        .Bind(pager->arrows[page])
        .OnClick(fmt::format("LevelPager.Turn({})", page), Calling(pager, &LevelPager::Turn, page));
  };
  // The starting state is the one that Turn(0) would give: second grid hidden, left arrow
  // disabled. The right arrow is bound twice, to the pager and to menu.right_arrow.
  return kit::Stack(
      {LevelGrid(menu, mode, 1).Bind(pager->pages[0]),
       LevelGrid(menu, mode, 1 + 2 * kColumns).Bind(pager->pages[1]).Hidden(),
       kit::Row({arrow(icons::kLeft, 0).Disabled(), arrow(icons::kRight, 1).Bind(menu.right_arrow)})
           .Floating()
           .At(anchor::kBottom, {0, -80})});
}

kit::Element LevelList(MainMenu& menu, ADS& ads, int mode, const ModeCard& card) {
  // This has to come before the tiles are made, since each of them takes a reference into this
  // list.
  menu.modes[mode - 1].levels.resize(LevelCountOfMode(mode));
  auto& spaces = ads.main_ad_icon_levels[mode - 1];
  // The numbering is easy to mix up: the first space goes with Play_links_levels_1, and the second
  // with Play_links_levels.
  auto icons = kit::Row({
      HouseAdIcon(spaces[0]).OnClick("ADS.Play_links_levels_1",
                                     Calling(Ref(&ads), &ADS::Play_links_levels_1)),
      HouseAdIcon(spaces[1]).OnClick("ADS.Play_links_levels", Calling(Ref(&ads), &ADS::Play_links_levels)),
  });
  // The panel is looked up at the click and not now, because ModePages makes it only after the
  // level lists.
  auto car = kit::Button("Change car", icons::kCar).OnClick("show(pop_panel_levels)", [rules = Ref(&menu)] {
    Show(rules->pop_panel_levels);
  });
  // Ten levels still fit in one grid; from eleven on the list is split in two.
  const bool paged = LevelCountOfMode(mode) > 2 * kColumns;
  auto list = kit::Row({Scenery(card, 400, 352).Set(&Widget::clips, true),
                        paged ? PagedLevels(menu, mode) : LevelGrid(menu, mode, 1)});
  return MenuPage(menu, card.title,
                  {list.Gap(4 * kGap).Offset(0, 16), icons.At(anchor::kBottomLeft),
                   Audible(car.At(anchor::kBottomRight), menu)})
      .Bind(menu.modes[mode - 1].level_panel);
}

// Call it for mode 2 and up, because the text names the mode before: the notice of mode 3 takes
// its title from cards[1] and its count from LevelCountOfMode(2).
kit::Element LockNotice(MainMenu& menu, int mode, const std::vector<ModeCard>& cards) {
  auto how = kit::Text(fmt::format("Finish all {} levels of {} to open it.", LevelCountOfMode(mode - 1),
                                   cards[mode - 2].title));
  kit::Elements words{how}, buttons{Commanding(kit::PrimaryButton("OK").Width(200), menu, "back")};
  // The second mode can also be opened by sharing, so its notice holds both texts in one stack,
  // with the one about sharing visible at first. Each has a handle in the menu, which can swap
  // them.
  if (mode == 2) {
    words = {how.Bind(menu.only_complete).Hidden(),
             kit::Text("Share the news: it is open.").Bind(menu.share_complete)};
    auto share =
        Bound(kit::Button("Share", icons::kShare).Width(200), menu, "share_mode", &MainMenu::share_mode);
    // Share goes in front of OK, and a click on it does two things: it calls share_mode and opens
    // the "share" address.
    buttons.insert(buttons.begin(), Linking(Audible(share, menu), "share"));
  }
  return Notice(icons::kLock, cards[mode - 1].title + " is locked", {kit::Stack(words), kit::Row(buttons)})
      .Bind(menu.modes[mode - 1].notice);
}

/// A slider that only shows how far it has got.
class LoadingBar : public Slider {
 public:
  // The same rectangle is used twice, whole for the track and then shortened for the filled part.
  // That part is never narrower than the bar is high, so at 0 it is a full disc and not a squeezed
  // one, and at 1 it reaches the right end.
  void Paint(Painter& painter) const override {
    Rect bar = Bounds();
    painter.Box(bar, theme::kTrack, theme::kRound);
    bar.max.x = Lerp(bar.min.x + bar.Size().y, bar.max.x, Fraction());
    painter.Box(bar, theme::kAmber, theme::kRound);
  }
};

}  // namespace

// The cards are read once and shared by the tiles, the lists and the notices. The pages come back
// in that order, with the question about the car last.
kit::Elements ModePages(MainMenu& menu, ADS& ads) {
  const std::vector<ModeCard> cards = ReadModeCards();
  kit::Elements tiles, pages;
  for (int mode = 1; mode <= kModeCount; ++mode) tiles.push_back(ModeTile(menu, mode, cards[mode - 1]));
  auto advertisement = HouseAdStrip(ads.main_ad_image_mode)
                           .At(anchor::kBottomLeft)
                           .OnClick("ADS.Play_links_mode", Calling(Ref(&ads), &ADS::Play_links_mode));
  pages.push_back(
      MenuPage(menu, "Choose a mode", {kit::Row(std::move(tiles)).Offset(0, 16).PopIn(), advertisement})
          .Bind(menu.mode_panel));
  for (int mode = 1; mode <= kModeCount; ++mode) pages.push_back(LevelList(menu, ads, mode, cards[mode - 1]));
  // Starts at 2, as the first mode is never locked and LockNotice needs a mode before its own.
  for (int mode = 2; mode <= kModeCount; ++mode) pages.push_back(LockNotice(menu, mode, cards));
  pages.push_back(Notice(icons::kCar, "Change your car?",
                         {kit::Text("Cars, paints, rims and stickers wait in the garage."),
                          kit::Row({Commanding(kit::Button("Not now").Width(200), menu, "back"),
                                    Commanding(kit::PrimaryButton("Garage", icons::kGarage).Width(200), menu,
                                               "directshowoorm")})})
                      .Bind(menu.pop_panel_levels));
  return pages;
}

kit::Element LoadingPage(MainMenu& menu) {
  const Ref<loadpercent> percent = menu.Owner().Add<loadpercent>();
  // The bar measures time and not work: it runs evenly from 0 to 100 over kLoadingTime, whatever
  // is being loaded. The tweener sits on the bar's own object, which is why it can hold a plain
  // reference to the bar.
  const auto fillWhileWaiting = [](Slider& bar) {
    auto& filling = bar.Owner().Add<Tweener>();
    filling.duration = MainMenu::kLoadingTime;
    filling.ease = Ease::kLinear;
    filling.apply = [&bar](float share) { bar.SetValue(100 * share); };
    bar.Owner().Add<Entrance>();
  };
  // The range is set before the filling is attached, so that values up to 100 fit when they
  // arrive. Each change calls loadpercent::ADD, whose component has handles to both the bar and
  // the figure below it.
  auto bar = kit::Node<LoadingBar>("Progress")
                 .Size(480, 2 * kGap)
                 .With([](Slider& made) { made.SetRange(0, 100, 1); })
                 .Bind(percent->number_slider)
                 .OnChange("loadpercent.ADD", Calling(percent, &loadpercent::ADD))
                 .With(fillWhileWaiting);
  const auto shade = [](Image& backdrop) {
    auto& gradient = backdrop.Owner().Add<myGradient>();
    gradient.topColor = theme::kRaised;
    gradient.bottomColor = theme::kInk;
  };
  // The last child is an empty layer over the whole page that takes the touches, so nothing
  // beneath it can be pressed during the wait.
  return kit::Backdrop(kWhite, kWhite)
      .Name("Loading")
      .With(shade)
      .Children({kit::Column({kit::Picture(menu::ParkingPicture()).Size(448, 392),
                              kit::Text("Follow the arrows, and touch nothing on the way.", theme::kButton),
                              bar, kit::Text("0%", theme::kFigures).Bind(percent->number)})
                     .Gap(2 * kGap),
                 kit::Stack().Floating().Fill().Set(&Widget::blocksTouches, true)})
      .Bind(menu.loading)
      .Hidden();
}

}  // namespace kb::Parking
