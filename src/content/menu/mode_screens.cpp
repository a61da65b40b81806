// The ways out of the menu: the mode cards, the list of parking levels and the loading panel. A way is
// offered only if its scene is part of the game.

#include "content/menu/dioramas.h"
#include "content/menu/menu_screens.h"
#include "core/menu/menu_items.h"
#include "core/record/data_manager.h"
#include "parking/menu/small_scripts.h"

namespace kb::menu {
namespace {

using theme::kGap;

// `scene` only decides whether the card is offered; a tap passes `mode`. `picture` is a function
// rather than a texture, which keeps the table constexpr and leaves the drawing until a poster is
// built.
struct ModeCard {
  Menu_Control::Mode mode;
  const char* scene;
  const char* title;
  const char* promise;
  std::shared_ptr<Texture> (*picture)();
  Color sky, horizon;
};

// ParkingLevels looks up the kParking row and uses it without a check for a failed search, so that
// row has to stay in the table.
constexpr ModeCard kCards[] = {
    {Menu_Control::kFreeRoam, "Freeroam", "Free roam", "Drift, jump and explore an open world",
     FreeRoamPicture, Color::Hex(0x2488E0), Color::Hex(0xA5E1FA)},
    {Menu_Control::kTrafficRace, "RacingGame", "Traffic race", "Weave through four lanes at full speed",
     TrafficRacePicture, Color::Hex(0xE8574A), Color::Hex(0xFFD08A)},
    {Menu_Control::kParking, "Scene1", "Parking", "Into the bay without a scratch", ParkingPicture,
     Color::Hex(0x5B4FD6), Color::Hex(0xC4BDFA)},
};

bool Missing(std::string_view scene) { return !World::Current().HasScene(scene); }

/// A mode's picture, its name and a line about it.
kit::Elements Poster(const ModeCard& card, std::string line) {
  auto picture = kit::Box(card.sky, 10)
                     .Gradient(card.sky, card.horizon)
                     .Size(368, 352)
                     .Children({kit::Picture(card.picture()).Size(368, 322)});
  return {picture, kit::Space(kGap), kit::Text(card.title, {.size = 32, .weight = FontWeight::kBlack}),
          kit::Text(std::move(line)).Tint(theme::kMuted), kit::Space(2 * kGap)};
}

// The card is built even when its scene is absent and is then hidden, so the row of cards needs no
// special case.
kit::Element Card(Menu_Control& menu, const ModeCard& card) {
  auto tile =
      kit::Tile(Poster(card, card.promise)).Name(card.title).Padding(kGap).Gap(4).Hidden(Missing(card.scene));
  return Clicking(tile, fmt::format("Menu_Control.Tap_mode({})", int{card.mode}),
                  Calling(Ref(&menu), &Menu_Control::Tap_mode, card.mode));
}

// The children are found again by the names "Number" and "Lock", so a rename here has to be made
// in both places. `number` goes only into the handler's label: the item is not told its level, and
// its place in `List_item` is what carries it, level 1 being entry 0. Tiles must therefore be made
// in rising order.
kit::Element LevelTile(Level_Control& list, int number) {
  return kit::Tile({kit::Text("", theme::kTitle).Name("Number"),
                    kit::Icon(icons::kLock, 32).Name("Lock").Tint(theme::kMuted.WithAlpha(0.6f))})
      .Size(136, 108)
      .With([&list, number](Button& tile) {
        auto& item = tile.Owner().Add<Item_Level>();
        // The label starts empty, and the item receives references to the tile, the label and the
        // lock together with three colour sets, so that one tile can change between unlocked,
        // current and locked without being rebuilt.
        item.img = tile;
        item.txt_level = tile.Owner().Find("Number")->Get<Label>();
        item.obj_lock = tile.Owner().Find("Lock");
        item.sp_unlocklv = {Color::Hex(0x2F8F63), Color::Hex(0x1F6B4B), theme::kText};
        item.sp_currentlv = {Color::Hex(0xFFC54D), theme::kAmber, theme::kInk};
        item.sp_locklv = {theme::kRaised, theme::kRaised, theme::kMuted};
        list.List_item.emplace_back(item);
        tile.onClick.Add(fmt::format("Item_Level.Click({})", number),
                         Calling(Ref(&item), &Item_Level::Click));
      })
      .OnClick("Audio_Control.PLaySoundButton", PlayClick);
}

}  // namespace

kit::Element Modes(Menu_Control& menu) {
  kit::Elements cards;
  for (const ModeCard& card : kCards) cards.push_back(Card(menu, card));
  // This bypasses Menu_Control and loads the scene directly, so no loading page is shown on this
  // way out.
  auto picker = Clicking(
      kit::PillButton("Race picker", icons::kMap).At(anchor::kTopRight).Hidden(Missing("RacePicker")),
      "open(RacePicker)", [] { World::Current().LoadScene("RacePicker"); });
  return TitledPage("Choose a mode",
                    Bound(kit::BackButton(), menu, "Back_Selectmode", &Menu_Control::Back_Selectmode),
                    {kit::Row(std::move(cards)).Gap(3 * kGap).Offset(0, -32).PopIn(), picker})
      .Bind(menu.pn_mode);
}

// Level_Control gets an object of its own, made before the tiles because each tile adds itself to
// that list. The number of tiles comes from the player record, which must exist by now: a
// `level_loop` of 12 gives levels 1 to 12, in two full rows of five and one of two.
kit::Element ParkingLevels(Menu_Control& menu) {
  auto& list = NewObject("Level_Control").Add<Level_Control>();
  kit::Elements tiles;
  for (int number = 1; number <= Data_Manager::Instance->level_loop; ++number)
    tiles.push_back(LevelTile(list, number));
  // The handler keeps a Ref of its own, as it runs long after this function has returned. It reads
  // `pn_Loading` at the tap and not here, because Loading comes after this page in the menu's
  // screen. The loader is then added to the loading page's own object, so that page is shown
  // first.
  auto more = Clicking(
      kit::Button("More parking", icons::kParking).At(anchor::kTopRight).Hidden(Missing("ParkingMenu")),
      "open(ParkingMenu)", [rules = Ref(&menu)] {
        Show(rules->pn_Loading);
        rules->pn_Loading->Add<Parking::NW_load>();  // The parking menu has the next number.
      });
  // The poster borrows the picture, colours and title of the parking card, and replaces only the
  // line beneath them.
  const auto& parking = *std::ranges::find(kCards, Menu_Control::kParking, &ModeCard::mode);
  auto poster = kit::Card(Poster(parking, "Each level you pass opens the next"))
                    .Padding(kGap)
                    .Gap(4)
                    .Height(kFill)
                    .Align(anchor::kTop);
  auto levels = kit::Row({poster, kit::Grid(5, std::move(tiles))}).Gap(4 * kGap).Offset(0, -32).PopIn();
  return TitledPage(
             "Parking levels",
             Bound(kit::BackButton(), menu, "BTN_BackSelectParking", &Menu_Control::BTN_BackSelectParking),
             {levels, more})
      .Bind(menu.pn_sellect);
}

// It starts hidden and blocks touches once shown, so that a second tap cannot reach the buttons
// below while a scene loads.
kit::Element Loading(Menu_Control& menu) {
  return kit::Backdrop(theme::kRaised, theme::kInk)
      .Name("Loading")
      .Set(&Widget::blocksTouches, true)
      .Children({kit::Column(
          {kit::Picture(FreeRoamPicture()).Size(448, 392), kit::Text("Loading...", theme::kHeading)})})
      .Bind(menu.pn_Loading)
      .Hidden();
}

}  // namespace kb::menu
