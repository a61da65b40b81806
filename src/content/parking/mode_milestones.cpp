// The panels that celebrate what a level has earned: a bonus, a car or the next mode.
#include <fmt/format.h>

#include "content/common/fanfare.h"
#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/parking/mode_screen.h"
#include "content/parking/screen_parts.h"
#include "content/parking_menu/mode_pictures.h"
#include "content/parking_menu/shop_cars.h"
#include "content/scenery/pictures.h"
#include "content/startup/car_catalogue.h"
#include "core/ads/ads_manager.h"
#include "engine/ui/kit.h"
#include "parking/manager/gmanager.h"

namespace kb::Parking {
namespace {

using theme::kGap;

constexpr float kPictureSide = 384, kColumnWidth = 384;
// Counted from 0, and used for both the car catalogue and the wardrobe, so the two must list their
// cars in the same order.
constexpr int kPrizeCar = 1;

struct Words {
  std::string occasion, title;
  // A label rather than plain text, so that a caller can bind it before the panel is laid out, as
  // SharePanel does.
  kit::Node<Label> note;
};

kit::Node<Button> Across(kit::Node<Button> button) { return button.Width(kColumnWidth); }

/// The prize on the left; on the right, what it is and what can be done.
kit::Node<Image> Milestone(kit::Element picture, Words words, kit::Elements buttons) {
  // The column is as tall as the picture, and the spacer takes up what the text leaves, so the
  // buttons line up with the picture's lower edge however long the note is.
  auto column =
      kit::Column({kit::Text(words.occasion, theme::kButton).Tint(theme::kCyan),
                   kit::Text(words.title, theme::kTitle), words.note.Tint(theme::kMuted).Wrap(kColumnWidth),
                   kit::Spacer(), kit::Column(std::move(buttons))})
          .Align(anchor::kLeft)
          .Gap(kGap)
          .Size(kColumnWidth, kPictureSide);
  // Each panel starts hidden here, and its caller binds it to the manager's field through which it
  // can be shown.
  return kit::Modal({kit::Row({std::move(picture), column}).Gap(4 * kGap)}).Hidden();
}

kit::Element Spotlit(Color top, Color bottom, kit::Element prize) {
  return kit::Box(top, 10)
      .Gradient(top, bottom)
      .Size(kPictureSide, kPictureSide)
      .Children({Rays(kWhite.WithAlpha(0.5f), kPictureSide / 2), std::move(prize)});
}

// The sum is only announced here; closing goes to the manager as the "popclose" command.
kit::Element Bonus(Gmanager& m) {
  return Milestone(Spotlit(Color::Hex(0x4B35B8), Color::Hex(0x9C7FF0), CoinIcon(176)),
                   {"Five in the bay!", fmt::format("+{} coins", Gmanager::kCompletionCoins),
                    kit::Text("Every fifth level that you park pays twice.")},
                   {Command(Across(kit::PrimaryButton("Collect", icons::kGift)), m, "popclose")})
      .Bind(m.pop_up_panel);
}

kit::Element NewCar(Gmanager& m) {
  constexpr float kWidth = kPictureSide - 2 * kGap;
  const CatalogueCar car = ReadCarCatalogue().at(kPrizeCar);
  // The paint is read from the wardrobe when the panel is built, not when it opens. The height
  // follows from the width by the car picture's proportions, so the car is not stretched.
  auto picture =
      kit::Picture(CarPicture(car.id, {.paint = LoadWardrobe()->cars[kPrizeCar].player_body->color}))
          .Size(kWidth, kWidth * kCarPictureSize.y / kCarPictureSize.x);
  return Milestone(Spotlit(Color::Hex(0xE07A1F), Color::Hex(0xFFD08A), picture),
                   {"A new car!", car.name,
                    kit::Text(fmt::format("Ten levels parked: the {} is yours.", car.body))},
                   {Operation(Across(kit::PrimaryButton("See it", icons::kGarage)), m, "for_car_level10_get",
                              &Gmanager::for_car_level10_get),
                    Operation(Across(kit::Button("Later")), m, "for_car_level10_close",
                              &Gmanager::for_car_level10_close)})
      .Bind(m.car_rewarded_panel);
}

Words WordsOf(const ModeCard& card, int mode) {
  return {fmt::format("Mode {} is open!", mode), card.title,
          kit::Text(fmt::format("{}: {} new levels.", card.promise, LevelCountOfMode(mode)))};
}

kit::Element SharePanel(Gmanager& m, const ModeCard& card) {
  // A tap only asks for the video. The manager's method travels along as the callback, although
  // the button's label already carries that method's name.
  const auto watch = [manager = Ref(&m)] {
    AdsManager::instance->ShowRewardVideo(Calling(manager, &Gmanager::result_mode2_rewarded_press),
                                          "parking_mode2");
  };
  const auto half = [](const char* text, const char* icon) {
    // Each half gives up one gap, so the pair leaves two gaps of the column's width free for the
    // space between them.
    return kit::Button(text, icon).Width(kColumnWidth / 2 - kGap);
  };
  auto others = kit::Row(
      {Command(Linking(half("Share", icons::kShare), "share"), m, "switch"),
       Clicking(half("Video", icons::kVideo), "Parking.Gmanager.result_mode2_rewarded_press", watch)});
  // The mode is fixed at 2 here, so the caller has to pass that mode's card. The note must be
  // bound before the words go to Milestone, which places the label in the column.
  Words words = WordsOf(card, 2);
  words.note.Bind(m.only_complete);
  return Milestone(Scenery(card, kPictureSide, kPictureSide), words,
                   {Operation(Across(kit::PrimaryButton("Play it", icons::kPlay)), m, "next_new",
                              &Gmanager::next_new),
                    others,
                    Operation(Across(kit::Button("Level list", icons::kMenu)), m, "share_panel_close",
                              &Gmanager::share_panel_close)})
      .Children({Command(kit::IconButton(icons::kBack).At(anchor::kTopLeft), m, "cancel")})
      .Bind(m.switch_mode);
}

// One builder serves several modes, so the manager's field to fill comes in as a reference.
kit::Element Announcement(Gmanager& m, const std::vector<ModeCard>& cards, int mode, Ref<Object>& panel) {
  auto play = Clicking(Across(kit::PrimaryButton("Play it", icons::kPlay)),
                       fmt::format("Parking.Gmanager.mode{}_switch_of", mode),
                       Calling(Ref(&m), &Gmanager::mode_switch_of, mode));
  auto games = Clicking(Across(kit::Button("More games", icons::kDice)),
                        fmt::format("Parking.Gmanager.next_mode_{}", mode),
                        Calling(Ref(&m), &Gmanager::next_mode, mode));
  // Modes count from 1 and cards from 0: mode 3 takes cards[2].
  const ModeCard& card = cards[mode - 1];
  return Milestone(Scenery(card, kPictureSide, kPictureSide), WordsOf(card, mode), {play, games}).Bind(panel);
}

}  // namespace

// Needs at least five mode cards, since the last announcement reads cards[4] and nothing checks
// the length. The panels are returned rather than built into a screen, so the caller decides where
// they go and what lies beneath them.
kit::Elements Milestones(Gmanager& m) {
  const std::vector<ModeCard> cards = ReadModeCards();
  return {Bonus(m),
          NewCar(m),
          SharePanel(m, cards[1]),
          Announcement(m, cards, 3, m.mode3_switch_panel),
          Announcement(m, cards, 4, m.mode4_switch_panel),
          Announcement(m, cards, 5, m.mode5_switch_panel)};
}

}  // namespace kb::Parking
