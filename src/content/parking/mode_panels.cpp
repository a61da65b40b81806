// The panels of a mode's level.
#include <fmt/format.h>

#include "content/common/interface_sounds.h"
#include "content/common/money_chips.h"
#include "content/common/settings_panel.h"
#include "content/parking/mode_screen.h"
#include "content/parking/screen_parts.h"
#include "content/parking_menu/house_ads.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/kit.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/car_side.h"
#include "parking/objects/timed.h"

namespace kb::Parking {
namespace {

// Two buttons of kPairWidth take 2 * 212 = 424 of the 440 in kTextWidth, which leaves 16 for the
// gap between them, so a pair stays as wide as the note above it.
constexpr float kTextWidth = 440, kPairWidth = 212;
constexpr int kPanelsOrder = 10;

kit::Element Title(std::string text) { return kit::Text(std::move(text), theme::kTitle); }
// The pause panel passes kButtonWidth instead of the default, so that its hint wraps to the width
// of the buttons below it.
kit::Node<Label> Note(std::string text, float width = kTextWidth) {
  return kit::Text(std::move(text)).Tint(theme::kMuted).Wrap(width).Centred();
}

// Comes back hidden and not yet bound. Each caller adds a Bind to one of the manager's handles,
// and it is through that handle that the dialogue can be opened.
kit::Node<Image> Dialogue(const char* icon, std::string title, std::string note, kit::Element buttons) {
  return kit::Modal(
             {Badge(icon, theme::kCyan), Title(std::move(title)), Note(std::move(note)), std::move(buttons)})
      .Hidden();
}

// Returns the row itself and not a finished Element, so that a caller can append a fourth button:
// the pause panel adds the settings, the completion panel the rating star.
kit::Node<Widget> WaysOut(Gmanager& m) {
  return kit::Row({Command(kit::IconButton(icons::kHome), m, "home"),
                   Command(kit::IconButton(icons::kMenu), m, "levelselection"),
                   Command(kit::IconButton(icons::kGarage), m, "garage")});
}

// Resume also carries the pause key, so the key that stands for pausing works as an answer to this
// panel too.
kit::Element PausePanel(Gmanager& m, const Level& level) {
  return kit::Modal(
             {Title("Paused"), Note(level.hint, kButtonWidth),
              kit::Column({Command(Wide(kit::PrimaryButton("Resume", icons::kPlay)), m, "resume")
                               .Key(KeyRole::kPause),
                           Command(Wide(kit::Button("Restart", icons::kRestart)), m, "restart"),
                           WaysOut(m).Children({Command(kit::IconButton(icons::kSettings), m, "setting")})})})
      .Bind(m.pause_panel)
      .Hidden();
}

/// Lights its tile while a setting has the tile's value.
class LitWhenChosen : public Component {
 public:
  LitWhenChosen(const int& watched, int own) : setting(watched), value(own) {}
  // Compares anew on every frame, so the tile follows the setting whoever changes it. When the
  // value goes from 1 to 2, the first tile goes dark and the second lights without either being
  // told.
  void OnFrame() override { Owner().Get<Button>()->selected = setting == value; }

 private:
  // A reference, so the watched int must outlive the tile. The statics of MainMenu that
  // SettingsPanel passes do.
  const int& setting;
  int value;
};

/// Two tiles, for the values 1 and 2 of the static `chosen`.
kit::Element Choice(Gmanager& m, const char* name, void (Gmanager::*choose)(int), const int& chosen,
                    std::array<kit::Node<Button>, 2> tiles) {
  kit::Elements options;
  // The options count from 1 and the array from 0: option 2 takes tiles[1], calls the manager with
  // 2 and lights up while `chosen` is 2. The component is added inside With because it needs the
  // tile's object, which the description alone does not have.
  for (int option : {1, 2}) {
    options.push_back(
        Clicking(tiles[option - 1], fmt::format("Parking.Gmanager.{}({})", name, option),
                 Calling(Ref(&m), choose, option))
            .With([&chosen, option](Button& tile) { tile.Owner().Add<LitWhenChosen>(chosen, option); }));
  }
  return kit::Row(std::move(options));
}

// A tile calls the manager as soon as it is pressed, with nothing held back for confirmation. Done
// merely sends "setting_close", so leaving the panel cannot undo a choice.
kit::Element SettingsPanel(Gmanager& m) {
  return kit::Modal(
             {Title("Settings"),
              Choice(m, "car_control_side_again", &Gmanager::car_control_side_again, MainMenu::car_control,
                     {SettingChoice(WheelSign(), "Wheel"), SettingChoice(ButtonsSign(), "Buttons")}),

              Choice(m, "drive_side_again", &Gmanager::drive_side_again, MainMenu::driveside,
                     {SettingChoice(SideSign(true), "Left"), SettingChoice(SideSign(false), "Right")}),
              Command(Wide(kit::PrimaryButton("Done", icons::kCheck)), m, "setting_close")})
      .Bind(m.setting_panel)
      .Hidden();
}

kit::Element CompletePanel(Gmanager& m) {
  // Whether the star is offered is settled here, once, for the level being built. It stays in the
  // row but hidden on levels that do not ask for a rating.
  auto rate = Operation(kit::IconButton(icons::kStar), m, "rates", &Gmanager::rates);
  auto panel = SidePanel(
      {Badge(icons::kParking, theme::kGood), Title("Parked!"),
       kit::Row(
           {CoinIcon(40),
            kit::Text(fmt::format("+{}", Gmanager::kCompletionCoins), theme::kTitle).Tint(theme::kAmber)})
           .Gap(theme::kGap),
       Command(Wide(kit::PrimaryButton("Next level", icons::kForward)), m, "next"),
       Command(Wide(kit::Button("Play again", icons::kRestart)), m, "restart"),
       WaysOut(m).Children({rate.Hidden(!LevelId::Current().AsksForRating())})});
  // The manager's handle is bound to the stack around the panel, so that the coin counter appears
  // and disappears with it. The panel inside is therefore left visible, and the stack alone starts
  // hidden.
  return kit::Stack({CoinChip(m.total_coins).At(anchor::kTopRight), panel.Hidden(false)})
      .Fill()
      .Bind(m.level_complete)
      .Hidden();
}

kit::Element FailPanel(Gmanager& m) {
  // Bound to a handle of its own and hidden separately, so the fail panel can open without
  // offering the skip.
  auto skip =
      Operation(Wide(kit::Button("Skip level", icons::kSkip)), m, "level_skip", &Gmanager::level_skip);
  return SidePanel({Badge(icons::kClose, theme::kBad), Title("Level failed"),
                    Command(Wide(kit::PrimaryButton("Try again", icons::kRestart)), m, "restart"),
                    skip.Bind(m.skip_btn).Hidden(), WaysOut(m)})
      .Bind(m.level_fail);
}

kit::Element RevivePanel(Gmanager& m) {
  // The checkpoints are looked up at the click and not while the panel is built, because they
  // belong to the car, which may not exist yet. Without them the click does nothing.
  auto revive =
      Clicking(kit::PrimaryButton("Revive", icons::kFlag).Width(kPairWidth), "Checkpoints.Reward_ad", [] {
        if (Wired(Checkpoints::chk)) Checkpoints::chk->Reward_ad();
      });
  return Dialogue(icons::kFlag, "One more go?", "Start again from your last checkpoint",
                  kit::Row({Operation(kit::Button("No thanks").Width(kPairWidth), m, "new_fail",
                                      &Gmanager::new_fail),
                            revive}))
      .Bind(m.revive_panel);
}

// Comes back hidden and unbound, for the caller to tie to its own handle: a slot of the
// celebrations or the fall banner's single one.
kit::Node<Image> Banner(const char* text, Color color) {
  constexpr TextStyle kShout{.size = 64, .weight = FontWeight::kBlack};
  return kit::Box(color, 24)
      .Padding(40, 12)
      .Children({kit::Text(text, kShout).Tint(theme::kInk)})
      .Set(&Image::shadow, 16)
      .At(anchor::kTop, {0, -88})
      .PopIn()
      .FadeIn()
      .Hidden();
}

kit::Element Celebration(Gmanager& m) {
  constexpr std::array kCheers{"Perfect!", "Spot on!", "Smooth!", "Not a scratch!", "Well done!"};
  // Sized before the loop, since each banner is bound to a reference into this vector. Growing it
  // afterwards could move the elements and invalidate those references.
  m.celebrations.resize(kCheers.size());
  kit::Elements banners;
  for (size_t i = 0; i < kCheers.size(); ++i)
    banners.push_back(Banner(kCheers[i], theme::kGood).Bind(m.celebrations[i]));
  return kit::Stack(std::move(banners)).Fill().Bind(m.extra_panel).Hidden().With([](Widget& panel) {
    AudioSource& cheer = AddFlatSound(panel.Owner(), "Win");
    cheer.playOnEnable = true;
    // The source would play on being enabled, so it is switched off here. Showing the panel then
    // stays silent until something enables the cheer as well.
    cheer.SetEnabled(false);
  });
}

kit::Element FallBanner(Ref<Object>& handle) {
  return Banner("Splash!", theme::kBad).Bind(handle).With([](Image& banner) {
    auto& timer = banner.Owner().Add<Failedd>();
    timer.isfalseonly = true;
    timer.DestroyAfter = 1;
    // Left enabled, unlike the cheer of the celebrations, so the splash is heard as the banner
    // appears.
    AddFlatSound(banner.Owner(), "Splash").playOnEnable = true;
  });
}

/// One of these beckons beside the pause, completion and fail panels.
kit::Element Suggestions(Gmanager& m) {
  // The command is the text that goes to the manager's dispatcher. Several rows may share one,
  // since they differ just in how they tempt the player.
  constexpr struct {
    const char *text, *icon, *command;
  } kSuggestions[] = {{"Try a new paint", icons::kPalette, "garage"},
                      {"Fit new rims", icons::kWrench, "garage"},
                      {"Add a sticker", icons::kStar, "garage"},
                      {"See the other cars", icons::kCar, "garage"},
                      {"Pick another level", icons::kMenu, "levelselection"},
                      {"Visit the showroom", icons::kGarage, "garage"}};
  kit::Elements buttons;
  // The slot is chosen before push_back adds the button, so buttons.size() is still the index of
  // the one being made: 0 for the first row and 5 for the sixth. The manager's animted_butns must
  // already have a slot for each row, as nothing here resizes it.
  for (const auto& [text, icon, command] : kSuggestions)
    buttons.push_back(Command(kit::Button(text, icon), m, command)
                          .SlideIn({-240, 0})
                          .Bind(m.animted_butns[buttons.size()])
                          .Hidden());
  return kit::Stack(std::move(buttons)).At(anchor::kTopLeft).Bind(m.animted_butns_panel).Hidden();
}

/// Shows its object's first child for as long as a panel is open.
class ShownWith : public Component {
 public:
  explicit ShownWith(Ref<Object> open) : panel(std::move(open)) {}
  // The component sits on the holder, which stays active, and switches the banner inside it.
  // Running after the frame lets it see a panel that was opened or closed during that same frame.
  void OnAfterFrame() override { Owner().Children().front()->SetActive(IsShown(panel)); }

 private:
  Ref<Object> panel;
};

/// In the corner that the pause, completion and fail panels leave free.
kit::Element Advertisements(Gmanager& m, ADS& ads) {
  // ShownWith takes its handle by value at the moment With runs, so the panel has to be bound by
  // then. An advertisement built ahead of its panel would watch an empty handle.
  const auto beside = [&ads](Gmanager::HouseAd kind, const Ref<Object>& panel) {
    return kit::Stack({HouseAdBanner(ads, kind).Hidden()}).With([&panel](Widget& holder) {
      holder.Owner().Add<ShownWith>(panel);
    });
  };
  return kit::Stack({beside(Gmanager::HouseAd::kPause, m.pause_panel),
                     beside(Gmanager::HouseAd::kComplete, m.level_complete),
                     beside(Gmanager::HouseAd::kFail, m.level_fail)})
      .At(anchor::kBottomLeft);
}

kit::Element RatePanel(Gmanager& m) {
  // Two of the answers do more than send their command: "Not really" is also wrapped for mailing
  // feedback, and "Yes!" for opening the store link.
  auto answers = kit::Row({Command(kit::Button("Later"), m, "later"),
                           MailingFeedback(Command(kit::Button("Not really"), m, "feedbacx")),
                           Linking(Command(kit::PrimaryButton("Yes!", icons::kStar), m, "now"), "store")});
  return Dialogue(icons::kStar, "Enjoying it?", "Tell us how you like parking", answers)
      .Bind(m.rate_us_panel);
}

kit::Elements Lessons(Gmanager& m, const Level& level) {
  // The car is looked up at the click, as in the revive panel, so the lesson can be built before
  // there is one.
  auto gotIt = Clicking(Wide(kit::PrimaryButton("Got it")), "col.of_ho", [] {
    if (Wired(col::cl)) col::cl->of_ho();
  });
  // The briefing dialogue is built even for a level whose briefing is empty. LevelIntro is told
  // through hasBriefing whether there is one to show.
  return {Caption(level.title, level.hint).At(anchor::kTopLeft).Bind(m.ins_level).Hidden(),
          Dialogue(icons::kInfo, level.title, level.briefing, gotIt).Bind(m.next_panel),
          Dialogue(icons::kTouch, "Look around", "Drag across the road to turn the camera",
                   Command(Wide(kit::PrimaryButton("Start now", icons::kPlay)), m, "startnow"))
              .Bind(m.camera_tutorial_panel)};
}

}  // namespace

void BuildModePanels(Gmanager& m, const Level& level) {
  // Built before the screen because two of its parts share this one object: the corner banners and
  // the full-screen advertisement.
  ADS& ads = BuildHouseAds(&m);
  // Keep CompletePanel, FailPanel and PausePanel ahead of Advertisements in the list, which copies
  // the handles that those three bind.
  kit::Screen("ModePanels", Lessons(m, level), kPanelsOrder)
      .Children({FallBanner(m.fall_banner), Celebration(m), CompletePanel(m), FailPanel(m),
                 PausePanel(m, level), Suggestions(m), Advertisements(m, ads), SettingsPanel(m),
                 RevivePanel(m), RatePanel(m)})
      .Children(Milestones(m))
      .Children({FullScreenHouseAd(ads, m)})
      .Build();
}

}  // namespace kb::Parking
