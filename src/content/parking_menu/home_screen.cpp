// The parking menu's main panel, and the small pages that open from it.
#include "content/common/money_chips.h"
#include "content/common/settings_panel.h"
#include "content/parking/screen_parts.h"
#include "content/parking_menu/house_ads.h"
#include "content/parking_menu/screens.h"
#include "engine/scene/world.h"
#include "engine/services/sign_in.h"
#include "parking/menu/small_scripts.h"
#include "parking/objects/timed.h"

namespace kb::Parking {
namespace {

using theme::kGap;

// The component sits on the menu's object and holds the handles to the picture and the label,
// which Bind connects to it. A tap starts the sign-in, and the answer goes to SignInCallback of
// that same component.
kit::Element Profile(MainMenu& menu) {
  const Ref<Multiplayer_Plugin_manager> profile = menu.Owner().Add<Multiplayer_Plugin_manager>();
  const auto signIn = [profile] {
    Outside<SignIn>().Authenticate(Calling(profile, &Multiplayer_Plugin_manager::SignInCallback));
  };
  // The round box starts out clear, so the person icon in the same stack stays visible until
  // something is put in icon_image.
  auto face = kit::Stack(
      {kit::Icon(icons::kPerson), kit::Box(kClear, theme::kRound).Size(40, 40).Bind(profile->icon_image)});
  return Audible(kit::PillButton("")
                     .Name("Profile")
                     .Children({face, kit::Text("Sign in", theme::kButton).Bind(profile->name_text)})
                     .OnClick("SignIn.Authenticate", signIn),
                 menu);
}

// The label has a fixed width, so that the sliders of two rows start at the same place whatever
// their words.
kit::Element VolumeRow(const char* icon, const char* text, kit::Node<Slider> slider) {
  return kit::Row({kit::Icon(icon).Tint(theme::kMuted),
                   kit::Text(text, {.size = 22, .weight = FontWeight::kSemiBold}).Width(96),
                   std::move(slider)});
}

// Two columns of equal height: the driving choices on the left, and the volumes above an
// advertisement on the right. The volumes panel grows into what the poster leaves, 536 - 292 =
// 244, less the gap between them. Change either constant and that panel changes with it.
kit::Element Settings(MainMenu& menu, ADS& ads) {
  constexpr float kPosterHeight = 292, kHeight = 536;
  const Ref<MainMenu> rules = menu;
  // The number does two jobs: 1 draws the wheel on the left of the sign and 2 on the right, and
  // the same number is what a click passes to drive_side. The text is given separately and has to
  // agree with it.
  const auto side = [&menu](int number, const char* text, Ref<Button>& button) {
    return Bound(SettingChoice(SideSign(number == 1), text).Bind(button), menu, "drive_side",
                 &MainMenu::drive_side, number);
  };
  // Takes a finished choice, already bound to its handle in the menu, and only adds the call to
  // car_control_side with the number of that way to steer.
  const auto steering = [&menu](int number, kit::Node<Button> choice) {
    return Bound(std::move(choice), menu, "car_control_side", &MainMenu::car_control_side, number);
  };
  auto driving = kit::Panel({
      kit::Text("Drive side", theme::kHeading),
      kit::Row({side(1, "Left", menu.left_side), side(2, "Right", menu.right_side)}),
      kit::Text("Steering", theme::kHeading),
      kit::Row({steering(kSteerByWheel, SettingChoice(WheelSign(), "Wheel").Bind(menu.steerint_btns)),
                steering(kSteerByButtons, SettingChoice(ButtonsSign(), "Buttons").Bind(menu.l_r_btns))}),
  });
  // Mind which method serves which slider: Sound calls sound_slider_bar, while Music calls
  // MainMenu::sound.
  auto volumes = kit::Panel({
      kit::Text("Volume", theme::kHeading),
      VolumeRow(icons::kSound, "Sound",
                kit::Slider()
                    .Bind(menu.sound_slider)
                    .OnChange("MainMenu.sound_slider_bar", Calling(rules, &MainMenu::sound_slider_bar))),
      VolumeRow(
          icons::kMusic, "Music",
          kit::Slider().Bind(menu.music_slider).OnChange("MainMenu.sound", Calling(rules, &MainMenu::sound))),
  });
  auto advertisement = HouseAdPoster(ads.main_ad_image_settings, kPosterHeight)
                           .OnClick("ADS.Play_links_setting", Calling(Ref(&ads), &ADS::Play_links_setting));
  return MenuPage(
             menu, "Settings",
             {kit::Row({driving.Height(kHeight).Gap(3 * kGap),
                        kit::Column({volumes.Width(kFill).Gap(kGap).Grow(), advertisement}).Height(kHeight)})
                  .Offset(0, -16)
                  .PopIn()})
      .Bind(menu.setting_panel);
}

// The Facebook and YouTube buttons exist twice in the menu. These two are bound to fb_btn and
// yt_btn, those of the free coins page to fb_btn2 and yt_btn_2, and both pairs send the same
// commands, so a change to a command reaches both pages.
kit::Element About(MainMenu& menu) {
  const auto link = [&menu](const char* text, const char* icon, const char* command) {
    return Commanding(kit::Button(text, icon).Width(280), menu, command);
  };
  // The mail button sends no command. MailingFeedback gives it a handler of its own, so it is
  // wrapped in Audible here, where the others go through Commanding.
  auto links =
      kit::Grid(2, {link("Rate the game", icons::kStar, "rates"), link("More games", icons::kDice, "more"),
                    link("Our page", icons::kPerson, "facebook").Bind(menu.fb_btn),
                    link("Our videos", icons::kVideo, "youtube").Bind(menu.yt_btn),
                    link("Privacy policy", icons::kLock, "policy"),
                    Audible(MailingFeedback(kit::Button("Write to us", icons::kMail).Width(280)), menu)});
  return MenuPage(
             menu, "About",
             {kit::Panel(
                  {kit::Text("Kerbside Parking", theme::kTitle),
                   kit::Text("Sixty bays, three cars and not a scratch on any of them.").Tint(theme::kMuted),
                   kit::Space(kGap), links})
                  .Padding(5 * kGap)
                  .PopIn()})
      .Bind(menu.about_us_panel);
}

/// Shown while one offer has the others switched off. When it goes they are back, even if the link led
/// nowhere.
kit::Element VisitReminder(MainMenu& menu) {
  constexpr Seconds kTimeToLeave = 3;
  // The chip starts hidden and is reached through menu.visit_reminder. Its timer reports back to
  // the menu through the closing signal, so the offers return without the chip knowing anything
  // about them.
  return kit::Chip(
             {kit::Icon(icons::kTimer).Tint(theme::kCyan), kit::Text("See you in a moment", theme::kButton)})
      .At(anchor::kTop)
      .Bind(menu.visit_reminder)
      .FadeIn()
      .Hidden()
      .With([&menu](Image& chip) {
        auto& timer = chip.Owner().Add<Destroyer>();
        timer.isfalseonly = true;
        timer.DestroyAfter = kTimeToLeave;
        timer.closing.Connect(menu, [&menu] { menu.OfferUnpaidNetworks(); });
      });
}

// Each offer is a tile with an icon, its words and the reward, bound to its own handle so that the
// menu can switch it on and off separately. The figure is made from kSocialReward, so the text
// follows the constant.
kit::Element FreeCoins(MainMenu& menu) {
  const auto offer = [&menu](const char* text, const char* icon, const char* command, Ref<Button>& button) {
    auto reward =
        kit::Row(
            {CoinIcon(),
             kit::Text(fmt::format("+{}", MainMenu::kSocialReward), theme::kFigures).Tint(theme::kAmber)})
            .Gap(kGap);
    auto tile = kit::Tile({kit::Icon(icon, 80).Tint(theme::kCyan), kit::Text(text, theme::kButton), reward});
    return Commanding(tile.Name(text).Size(240, 260).Gap(2 * kGap).Bind(button), menu, command);
  };
  // The share tile has two click handlers: the command that offer gives to each tile, and the one
  // from Linking, which opens the address named "share". The other three have only their command
  // here.
  auto offers = kit::Row({offer("Follow our news", icons::kLanguage, "twitter", menu.twitter_btn),
                          offer("Visit our page", icons::kPerson, "facebook", menu.fb_btn2),
                          offer("See our videos", icons::kVideo, "youtube", menu.yt_btn_2),
                          Linking(offer("Tell a friend", icons::kShare, "share", menu.share_btn), "share")});
  // This button also does two things on a click: it sends "rcoins" to the menu and opens the
  // prepared mail.
  auto code = MailingForCode(
      Commanding(kit::Button("Ask us for a code", icons::kMail).Bind(menu.free_btn), menu, "rcoins"));
  // The reminder is a sibling of the column and not a part of it, so it takes no room among the
  // offers and does not move them when it appears.
  return MenuPage(
             menu, "Free coins",
             {kit::Column(
                  {kit::Text("Each visit pays once, when you come back.", theme::kButton).Tint(theme::kMuted),
                   offers, code})
                  .Gap(4 * kGap)
                  .PopIn(),
              VisitReminder(menu)})
      .Bind(menu.free_coins_panel);
}

// Both answers are commands to the menu, "yes" to quit and "no" to stay. The poster's width
// follows from its height: 270 * 16 / 9 = 480.
kit::Element Quit(MainMenu& menu, ADS& ads) {
  return kit::Modal({kit::Text("Quit the game?", theme::kTitle),
                     HouseAdPoster(ads.main_ad_image_quit, 270)
                         .OnClick("ADS.Play_links_quit", Calling(Ref(&ads), &ADS::Play_links_quit)),
                     kit::Row({Commanding(kit::Button("Quit", icons::kExit).Width(232), menu, "yes"),
                               Commanding(kit::PrimaryButton("Stay").Width(232), menu, "no")})})
      .Bind(menu.quit_panel)
      .Hidden();
}

}  // namespace

kit::Element HomePage(MainMenu& menu) {
  const auto small = [&menu](const char* icon, const char* command) {
    return Commanding(kit::IconButton(icon), menu, command);
  };
  // Home loads the menu scene again by itself and sends no command, so it needs its own Audible,
  // unlike the three small buttons beside it.
  auto home =
      kit::IconButton(icons::kHome).OnClick("open(Menu)", [] { World::Current().LoadScene(kMainMenuScene); });
  auto corner = kit::Row({Audible(home, menu), small(icons::kSettings, "setting"),
                          small(icons::kInfo, "about"), small(icons::kExit, "quit")});
  auto sign = kit::Box(Color::Hex(0x1F6FE0), theme::kCornerRadius)
                  .Size(72, 72)
                  .Border(4, kWhite)
                  .Children({kit::Icon(icons::kParking, 52)});
  auto title = kit::Row(
      {sign, kit::Text("PARKING", {.size = 68, .weight = FontWeight::kBlack}).Set(&Label::shadow, true)});
  // A click on Garage reaches the menu twice, as the command "custom" and as a call to
  // garage_open. Keep both when the button changes.
  auto bar = kit::Row({Bound(Commanding(BarButton("Garage", icons::kGarage), menu, "custom"), menu,
                             "garage_open", &MainMenu::garage_open),
                       WheelButton(menu), Commanding(BarButton("Free coins", icons::kGift), menu, "free")});
  // The page is bound to menu_panel, the handle through which the menu can show or hide everything
  // on it at once.
  return Page("Home", {corner.Gap(kGap).At(anchor::kTopLeft),
                       kit::Chip({title}).Padding(4 * kGap, kGap).Radius(24).At(anchor::kCentre, {0, 212}),
                       kit::Stack({Profile(menu)}).At(anchor::kTopRight, {-176, 0}),
                       bar.Gap(kGap).At(anchor::kBottomLeft), Commanding(PlayButton(), menu, "play")})
      .FadeIn(0.1f)
      .Bind(menu.menu_panel);
}

// The advertisements object is handed only to the two panels that hold a poster, Settings and
// Quit.
kit::Elements HomePanels(MainMenu& menu, ADS& ads) {
  return {Settings(menu, ads), About(menu), FreeCoins(menu), Quit(menu, ads)};
}

}  // namespace kb::Parking
