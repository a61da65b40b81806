// The showroom's screen: the car's name and price on the left, and the shop on the right.
#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/parking_menu/screens.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/model.h"
#include "content/scenery/pictures.h"
#include "content/startup/car_catalogue.h"
#include "core/ads/ads_manager.h"
#include "engine/animation/animator.h"
#include "parking/menu/small_scripts.h"

namespace kb::Parking {
namespace {

using theme::kGap;

// Six paint tiles of 70 take 420 of the width and three tiles of 148 take 444, which leaves 44 and
// 20 for the gaps. A change to a tile's width or to the columns has to fit in here.
constexpr float kShelfWidth = 464, kShelfHeight = 384;
constexpr float kCarCentre = -256;  // From the middle of the screen.
constexpr TextStyle kPrice{.size = 15, .weight = FontWeight::kBlack};

// What sets one tab's grid apart from the others. The handler is the text that names the click,
// while pick is the method that runs, so the two must be changed together.
struct Shelf {
  ShopTab kind;
  int columns;
  Vec2 tile;
  const char* handler;
  void (Modifications::*pick)(int);
};

constexpr Shelf kPaints{ShopTab::kPaint, 6, {70, 88}, "color_selction", &Modifications::color_selction};
constexpr Shelf kRims{ShopTab::kRims, 3, {148, 184}, "rim_selction", &Modifications::rim_selction};
constexpr Shelf kStickers{
    ShopTab::kStickers, 3, {148, 120}, "sticker_selction", &Modifications::sticker_selction};

kit::Node<Button> Calls(kit::Node<Button> button, Modifications& shop, const char* name,
                        void (Modifications::*method)(int), int number) {
  return button.OnClick(fmt::format("Modifications.{}({})", name, number),
                        Calling(Ref(&shop), method, number));
}

// Overloads the shared Commanding. The type of the second argument decides whether the word goes
// to Modifications::btn or to MainMenu::Buttons, so passing the wrong object compiles and sends
// the command to the other rules.
kit::Node<Button> Commanding(kit::Node<Button> button, Modifications& shop, const std::string& command) {
  return button.OnClick(fmt::format("Modifications.btn({})", command),
                        Calling(Ref(&shop), &Modifications::btn, command));
}

// Makes the rules' record of the item and the buttons bound to it in one go. The tile is a
// reference into shop.tiles, so that vector must not reallocate while the screen is being built;
// Shop reserves the room beforehand.
kit::Element ItemTile(Modifications& shop, const Shelf& shelf, int index) {
  constexpr float kCaption = 22, kInset = 5;
  Modifications::Tile& tile = shop.tiles.emplace_back(Modifications::Tile{.item = {shelf.kind, index}});
  const auto face = [&](kit::Node<Widget> caption) {
    // The picture gets what the inset and the caption leave. A paint tile of 70 by 88 loses 10
    // across and 10 + 22 down, so its swatch has 60 by 56.
    return kit::Tile({Swatch(*shop.wardrobe, tile.item, shelf.tile - Vec2(2 * kInset, 2 * kInset + kCaption)),
                      caption.Gap(3).Height(kCaption)})
        .Size(shelf.tile.x, shelf.tile.y)
        .Padding(kInset)
        .Gap(0);
  };
  // No offer means that the item is free. An offer with a price above zero is sold for coins, and
  // one without is unlocked by a video.
  const ShopOffer* offer = OfferOf(tile.item);
  const kit::Element mark = offer ? kit::Icon(icons::kCheck, 20).Tint(theme::kGood).Bind(tile.owned).Hidden()
                                  : kit::Text("Free", {.size = 14}).Tint(theme::kMuted);
  // The first layer picks the item by its index on the shelf. Where there is an offer, a second
  // button with the same face goes over it, and that one passes the offer's own number, which need
  // not equal the index.
  kit::Elements layers{Calls(face(kit::Row({mark})).Bind(tile.pick), shop, shelf.handler, shelf.pick, index)};
  if (offer && offer->price > 0) {
    auto price =
        kit::Row({CoinIcon(16), kit::Text(std::to_string(offer->price), kPrice).Tint(theme::kAmber)});
    layers.push_back(Calls(face(price).Bind(tile.offer), shop, "coin_item_no", &Modifications::coin_item_no,
                           offer->number));
  } else if (offer) {
    layers.push_back(Calls(face(kit::Row({kit::Icon(icons::kVideo, 20).Tint(theme::kCyan)})).Bind(tile.offer),
                           shop, "rewarded_item_no", &Modifications::rewarded_item_no, offer->number));
  }
  return kit::Stack(std::move(layers));
}

kit::Node<Widget> Items(Modifications& shop, const Shelf& shelf) {
  kit::Elements tiles;
  for (int index = 0; index < CountOf(shelf.kind); ++index) tiles.push_back(ItemTile(shop, shelf, index));
  return kit::Grid(shelf.columns, std::move(tiles)).Gap(kGap).FadeIn(0.1f);
}

// The tabs send their commands to the menu, while the tiles call the shop. The paint shelf is the
// one that starts visible, matching the first tab. The shelves are built from left to right, so
// shop.tiles holds the paints first, then the rims, then the stickers.
kit::Element Shop(MainMenu& menu, Modifications& shop) {
  shop.tiles.reserve(kPaintCount + kRimCount + kStickerCount);  // The screen is bound to their handles.
  const auto tab = [&menu](const char* text, const char* command, Ref<Button>& button) {
    return Commanding(kit::Button(text).Width(148).Padding(kGap).Bind(button), menu, command);
  };
  return kit::Panel({kit::Row({tab("Paint", "color", menu.paint_btn), tab("Rims", "rims", menu.rim_btn),
                               tab("Stickers", "stickers", menu.sticker_btn_new)})
                         .Gap(kGap),
                     kit::Stack({Items(shop, kPaints).Bind(menu.pain_panel),
                                 Items(shop, kRims).Bind(menu.rim_panel).Hidden(),
                                 Items(shop, kStickers).Bind(menu.stickers_panel).Hidden()})
                         .Size(kShelfWidth, kShelfHeight)})
      .Padding(2 * kGap)
      .At(anchor::kRight, {0, 20})
      .SlideIn({48, 0});
}

/// The name of the car on show, which drops in from above.
kit::Element TopBar(MainMenu& menu) {
  const std::vector<CatalogueCar> cars = ReadCarCatalogue();
  // Makes a setup step for a label that shows one field of the catalogue. The list is captured by
  // value because the callback outlives this function, and car_index is read when carShown fires,
  // not when the label is built. Until the first signal the label is empty.
  const auto showing = [&menu, cars](std::string CatalogueCar::*field) {
    return [&menu, cars, field](Label& label) {
      menu.carShown.Connect(label,
                            [&label, cars, field] { label.text = cars.at(MainMenu::car_index).*field; });
    };
  };
  // The animator sits on the menu's object, so its poses reach the bar through a captured
  // reference.
  const auto slide = [&menu](Widget& bar) {
    const auto towards = [bar = Ref(&bar)](bool in) {
      return [bar, in](Seconds played) {
        // The eased share of the transition drives both the fade and the height. In the "in" state
        // the bar goes from alpha 0 at y 272 to alpha 1 at y 224, passing 248 at half alpha; "out"
        // runs the same path backwards.
        const float share = Eased(Ease::kOut, played / theme::kTransitionTime);
        bar->alpha = in ? share : 1 - share;
        bar->offset.y = 224 + 48 * (1 - bar->alpha);
      };
    };
    menu.top_bar = menu.Owner().Add<Animator>();
    menu.top_bar->states = {{.name = "out", .duration = theme::kTransitionTime, .pose = towards(false)},
                            {.name = "in", .duration = theme::kTransitionTime, .pose = towards(true)}};
  };
  return kit::Card({kit::Text("", theme::kTitle).With(showing(&CatalogueCar::name)),
                    kit::Text("", theme::kButton).Tint(theme::kCyan).With(showing(&CatalogueCar::body))})
      .Gap(0)
      .Padding(4 * kGap, kGap)
      .Tint(theme::kPanel)
      .Offset(kCarCentre, 0)
      .With(slide);
}

// There is one tag for each entry of menu.car_price, all with the same price and all stacked in
// the same place, so that the arrows do not move when the menu swaps them.
kit::Element CarChooser(MainMenu& menu) {
  kit::Elements tags;
  for (Ref<Object>& tag : menu.car_price) {
    tags.push_back(
        kit::Chip({kit::Icon(icons::kLock), CoinIcon(),
                   kit::Text(std::to_string(MainMenu::kCarPrice), theme::kFigures).Tint(theme::kAmber)})
            .Bind(tag));
  }
  const auto arrow = [&menu](const char* icon, const char* name, void (MainMenu::*step)()) {
    // The button ends up with two handlers, the step to another car and then the click sound.
    return Audible(Bound(kit::IconButton(icon, 80), menu, name, step), menu);
  };
  return kit::Row({arrow(icons::kLeft, "pervs_car", &MainMenu::pervs_car),
                   kit::Stack(std::move(tags)).Width(240),
                   arrow(icons::kRight, "next_car", &MainMenu::next_car)})
      .At(anchor::kBottom, {kCarCentre, 8});
}

kit::Element EngineButton(MainMenu& menu) {
  const Ref<check_engine> engine = menu.Owner().Add<check_engine>();
  engine->enigne_sound = AddFlatSound(menu.Owner(), "EngineStart", 0.5f);
  return kit::IconButton(icons::kSpeed)
      .At(anchor::kBottomLeft, {0, 16})
      .OnClick("check_engine.btn_sound", Calling(engine, &check_engine::btn_sound));
}

// Three sets of buttons share the corner: the car's own, the coin offer and the video offer. The
// two offers start hidden, and the shop's rules hold a reference to each set.
kit::Element Actions(MainMenu& menu, Modifications& shop) {
  constexpr float kHeight = 80, kWidth = 296;
  const auto main = [](const char* text, const char* icon) {
    return kit::PrimaryButton(text, icon).Size(kWidth, kHeight);
  };
  const auto offering = [&shop](kit::Node<Button> accept, Ref<Object>& panel) {
    auto decline = Commanding(kit::Button("No thanks").Size(184, kHeight), shop, "no");
    return kit::Row({decline, std::move(accept)}).Bind(panel).PopIn().Hidden();
  };
  // The price is a separate empty text bound to the shop, so one button serves all the items sold
  // for coins.
  auto buy =
      main("Buy for", "").Children({kit::Text("", theme::kFigures).Tint(theme::kInk).Bind(shop.price_text)});
  // The ads manager is looked up at the click, not while the screen is built. This handler is
  // added to the one that sends "reward", and the outcome comes back through rewarded_result.
  const auto watch = [rules = Ref(&shop)] {
    AdsManager::instance->ShowRewardVideo(Calling(rules, &Modifications::rewarded_result), "parking_shop");
  };
  // Drive and Buy lie on top of each other, and the menu holds both to choose between them.
  auto car = kit::Stack(
      {Bound(main("Drive", icons::kPlay).Bind(menu.start_btn), menu, "garage_close", &MainMenu::garage_close),
       Audible(
           Bound(main("Buy this car", icons::kCart).Bind(menu.buy_btn), menu, "buy_car", &MainMenu::buy_car),
           menu)});
  // Two fields are called start_btn: the shop's is this whole stack with both car buttons, the
  // menu's is the Drive button alone. Hiding the shop's makes room for an offer without touching
  // the menu's choice inside it.
  return kit::Stack({car.At(anchor::kRight).Bind(shop.start_btn),
                     offering(Commanding(buy, shop, "coines"), shop.buy_panel),
                     offering(Commanding(main("Watch to unlock", icons::kVideo), shop, "reward")
                                  .OnClick("AdsManager.ShowRewardVideo", watch),
                              shop.rewarded_panel)})
      .At(anchor::kBottomRight);
}

std::shared_ptr<Texture> RimPicture(const Wardrobe& wardrobe, int index) {
  // The rim is copied into the callback, so drawing does not lean on the wardrobe reference passed
  // in.
  return ModelPicture(fmt::format("ShopRims/{}", index), kWheelPictureSize, {-1, 0.1f, 0.3f},
                      [rim = wardrobe.tyres_meshes[index]](Still& still) {
                        Model wheel;
                        wheel.Add("Rim", rim.shape, rim.finish);
                        wheel.PoseIn(still);
                      });
}

std::shared_ptr<Texture> StickerPicture(const Wardrobe& wardrobe, int index) {
  // A new material carries the sticker, so the wardrobe's own cars keep their look. The 288 by 180
  // picture has a height of 0.625 of its width, the ratio at which Swatch shows it.
  const auto body = std::make_shared<Material>(car_material::Paint(Color::Hex(0x2F6FD0)));
  body->overlay = wardrobe.sticker_textures[index];
  return ModelPicture(
      fmt::format("ShopStickers/{}", index), {288, 180}, {-1, 0.45f, 0.55f},
      [body](Still& still) { PoseCar(still, ReadCarCatalogue().front().id, {.body = body}); });
}

}  // namespace

kit::Node<Image> Swatch(const Wardrobe& wardrobe, ShopItem item, Vec2 size) {
  // Rims and paints are kept square by taking the shorter side, so a swatch of 60 by 56 gives a
  // paint disc of 0.9 * 56 = 50.4. A sticker instead fills the width: in a tile of 148 by 120 it
  // gets 138 by 86.25, just inside the 88 that are left.
  const float side = std::min(size.x, size.y);
  auto frame = kit::Box(kClear).Size(size.x, size.y);
  if (item.kind == ShopTab::kRims)
    return frame.Children({kit::Picture(RimPicture(wardrobe, item.index)).Size(side, side)});
  if (item.kind == ShopTab::kStickers)
    return frame.Children({kit::Picture(StickerPicture(wardrobe, item.index)).Size(size.x, size.x * 0.625f)});
  const Color paint = wardrobe.palette[item.index];
  return frame.Children({kit::Box(paint, theme::kRound)
                             .Size(0.9f * side, 0.9f * side)
                             .Gradient(Lerp(paint, kWhite, 0.18f), Lerp(paint, kBlack, 0.15f))
                             .Border(2, kWhite.WithAlpha(0.35f))});
}

kit::Element ShowroomPage(MainMenu& menu, Modifications& shop) {
  // What is owned or worn depends on the car, so the shop goes over its items again whenever
  // another car is shown.
  menu.carShown.Connect(shop, [&shop] { shop.purchased_items(); });
  // The page is bound to color_panel, which therefore stands for the whole showroom; the paint
  // shelf by itself is pain_panel.
  return Page("Showroom", {Commanding(BackArrow(), menu, "back"), TopBar(menu), CarChooser(menu),
                           EngineButton(menu), Shop(menu, shop), Actions(menu, shop)})
      .Bind(menu.color_panel)
      .Hidden();
}

// One notice is bound to both sets of rules, so a car or an item that costs too much can bring up
// the same message. Its button goes through the menu's "back".
kit::Element NotEnoughCoins(MainMenu& menu, Modifications& shop) {
  return Notice(icons::kCoin, "Not enough coins",
                {kit::Text("Every level you finish pays some, and so may the wheel."),
                 Commanding(kit::PrimaryButton("OK").Width(200), menu, "back")})
      .Bind(menu.ngc_car_panel)
      .Bind(shop.not_enough_coins);
}

}  // namespace kb::Parking
