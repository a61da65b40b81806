// What lies round the car when no panel is open, and the bars that slide up under it.

#include "content/common/money_chips.h"
#include "content/menu/menu_screens.h"
#include "core/loading/scene_loader_manager.h"
#include "core/record/data_manager.h"
#include "core/scripts/small_scripts.h"
#include "core/the_manager.h"
#include "engine/animation/animator.h"
#include "engine/storage/prefs.h"

namespace kb::menu {
namespace {

using theme::kGap;

// How far below its raised place a bar lies when it is fully clear.
constexpr float kBarDrop = 48;

/// Writes what the wallet lacks for the car on show, on a chip that is unseen while it lacks nothing, and
/// veils the offer that the chip hangs from.
class ShortfallReadout : public Component {
 public:
  // Set by Shortfall whenever another car is shown. Until then it is 0, so nothing counts as
  // lacking unless the wallet is below zero.
  int price = 0;

  void OnAfterFrame() override {
    // With a price of 5000 and 3200 in the wallet this is 1800. It is 0 or less once the car can
    // be paid for; the text is still written then, but the chip is clear.
    const int lacking = price - Data_Manager::Instance->Coin();
    Owner().Get<Widget>()->alpha = lacking > 0 ? 1 : 0;
    Owner().Find("Text")->Get<Label>()->text = fmt::format("{} more coins needed", lacking);
    // The search starts at the parent, above the chip itself. With no control up there, nothing is
    // veiled.
    if (Control* offer = Owner().Parent()->GetInParents<Control>()) offer->dimmed = lacking > 0;
  }
};

/// Gives a bar the states NAME_down and NAME_up. Each eases on from wherever the bar is, and rises to the
/// offset that it was given.
auto Sliding(Menu_Control& menu, Ref<Animator>& animator, const std::string& name) {
  // Runs when the bar is built, and holds `menu` and `animator` by reference, so both must still
  // exist then. The name is copied, as the caller's string may be a temporary.
  return [&menu, &animator, name](Widget& widget) {
    // `raised` is read once, before anything has moved the bar. Reading it later would take a
    // half-lowered place for the raised one. The poses hold copies, because the animator keeps
    // them after this function has returned.
    const auto towards = [bar = Ref(&widget), raised = widget.offset.y](float shown) {
      return [bar, raised, shown](Seconds played) {
        constexpr float kLeastShare = 0.2f;  // So that a rising bar takes touches at once.
        // Each step goes from the present alpha and not from a stored start, which is why a bar
        // can turn round halfway. Rising from 0, the first step gives at least 0.2; when the time
        // is up the share is 1 and the alpha lands exactly on its target.
        bar->alpha = Lerp(bar->alpha, shown, std::max(kLeastShare, played / theme::kTransitionTime));
        // The height follows from the alpha alone, so the two cannot drift apart: alpha 0 is 48
        // below the raised place, 0.2 is 38.4 below, and 1 is the place itself.
        bar->offset.y = raised + (bar->alpha - 1) * kBarDrop;
      };
    };
    widget.alpha = 0;
    // Apart from the bar, which may be hidden: a hidden animator forgets its state.
    animator = menu.Owner().Add<Animator>();
    animator->states = {{.name = name + "_down", .duration = theme::kTransitionTime, .pose = towards(0)},
                        {.name = name + "_up", .duration = theme::kTransitionTime, .pose = towards(1)}};
  };
}

kit::Element MainBar(Menu_Control& menu) {
  return kit::Row(
             {Bound(BarButton("Cars", icons::kCar), menu, "Btn_Shop", &Menu_Control::Btn_Shop),
              Bound(BarButton("Customise", icons::kPalette), menu, "BTN_Customize",
                    &Menu_Control::BTN_Customize),
              Bound(BarButton("Upgrade", icons::kWrench), menu, "BTN_Upgrade", &Menu_Control::BTN_Upgrade)})
      .Gap(kGap)
      .At(anchor::kBottomLeft, kOverBanner)  // On the line of the offer in the middle.
      .With(Sliding(menu, menu.barmenu, "barmenu"));
}

kit::Element Extras(Menu_Control& menu) {
  // The label starts empty and is filled through menu.txt_cash.
  auto freeCash = kit::PillButton("", icons::kVideo)
                      .Name("FreeCash")
                      .Children({kit::Text("", theme::kButton).Tint(theme::kAmber).Bind(menu.txt_cash)});
  return kit::Row(
             {
                 Bound(kit::IconButton(icons::kSettings), menu, "BTN_Settings", &Menu_Control::BTN_Settings),
                 Bound(kit::IconButton(icons::kStar).Bind(menu.btn_rate), menu, "Btn_PopupRate",
                       &Menu_Control::Btn_PopupRate),
                 Bound(kit::IconButton(icons::kGift), menu, "DailyRW", &Menu_Control::DailyRW),
                 Bound(freeCash, menu, "BTN_FreeGem", &Menu_Control::BTN_FreeGem),
             })
      .Gap(kGap)
      .At(anchor::kTopLeft);
}

kit::Element PriceTag(Menu_Control& menu, const Cars& cars) {
  // The shortfall chip has to be a child of the button: its readout looks upwards for the control
  // to veil, and finds this one.
  auto buy =
      kit::Button("Buy")
          .Height(kBarHeight)
          .Padding(32, 0)
          .Gap(2 * kGap)
          .Children({CoinIcon(36), kit::Text("", theme::kFigures).Tint(theme::kAmber).Bind(menu.txt_pricecar),
                     Shortfall(menu, cars)});
  return Bound(buy.At(anchor::kBottom, kOverBanner).Bind(menu.pricecar).PopIn(), menu, "BTN_BuyCar",
               &Menu_Control::BTN_BuyCar);
}

/// The garage opens on the player's car.
void OpenGarage() {
  // GetDataCar runs before the id is read, and the id is stored before the scene is opened, so
  // that the garage finds the right car under CurrentCarID.
  TheManager::GetDataCar();
  Service<Prefs>().SetString("CurrentCarID", TheManager::currentCarID);
  SceneLoaderManager::Open("MainGarage");
}

kit::Node<Image> GarageBar(const char* icon, const char* title, const char* offer) {
  auto words = kit::Column({kit::Text(title, theme::kHeading), kit::Text(offer).Tint(theme::kMuted)})
                   .Gap(0)
                   .Align(anchor::kLeft);
  // The flow is set to a row, so the icon, words and button stand side by side, with a fixed space
  // that keeps the button off the words.
  return kit::Panel({kit::Icon(icon, 48).Tint(theme::kCyan), words, kit::Space(4 * kGap),
                     Clicking(kit::PrimaryButton("Garage", icons::kGarage), "open(MainGarage)", OpenGarage)})
      .Set(&Widget::flow, Flow::kRow)
      .Tint(theme::kInk)
      .Padding(3 * kGap, 2 * kGap)
      .At(anchor::kBottom, kOverBanner);
}

}  // namespace

kit::Node<Widget> CarName(Menu_Control& menu, const Cars& cars) {
  // Takes a pointer to a member, so that one function serves both the name and the body of the
  // car.
  const auto showing = [&menu, &cars](std::string CatalogueCar::*field) {
    return [&menu, cars, field](Label& label) {
      label.shadow = true;
      // The list is copied into the handler, which runs long after this function has returned. The
      // number sent by carShown is an index into it, and the label stays empty until the first one
      // arrives.
      menu.carShown.Connect(label, [&label, cars, field](int car) { label.text = cars.at(car).*field; });
    };
  };
  return kit::Column({kit::Text("", theme::kTitle).With(showing(&CatalogueCar::name)),
                      kit::Text("", theme::kButton).Tint(theme::kCyan).With(showing(&CatalogueCar::body))})
      .Gap(0);
}

kit::Element Shortfall(Menu_Control& menu, const Cars& cars) {
  return kit::Chip({kit::Text("")}).Floating().At(anchor::kTop, {0, 48}).With([&menu, cars](Image& chip) {
    auto& readout = chip.Owner().Add<ShortfallReadout>();
    // Passes on just the price; the readout compares it with the wallet on every frame, so coins
    // earned while the same car is shown count at once.
    menu.carShown.Connect(readout, [&readout, cars](int car) { readout.price = cars.at(car).coins; });
  });
}

/// Tells the player that the car on show turns under a finger, and then goes by itself.
kit::Element TurnHint() {
  // The hint does not block touches, so a drag that begins on it still reaches the area that turns
  // the car.
  return kit::Chip({kit::Icon(icons::kTouch).Tint(theme::kCyan), kit::Text("Drag to turn the car")})
      .Name("TurnHint")
      .At(anchor::kCentre, {0, 160})
      .Set(&Widget::blocksTouches, false)
      .FadeIn()
      .With([](Image& chip) { chip.Owner().Add<Obj_active>(); });
}

kit::Element Home(Menu_Control& menu, const Cars& cars) {
  constexpr float kArrow = 80;
  auto padlock = kit::Box(theme::kPanel, theme::kRound).Size(88, 88).Children({kit::Icon(icons::kLock, 44)});
  auto play = PlayButton().At(anchor::kBottomRight, kOverBanner);
  // Everything here shares the handle pn_menu, so it can be shown or hidden as one. The padlock,
  // price, main bar and rating button also have handles of their own in the menu.
  return Page("Home",
              {
                  CarName(menu, cars).At(anchor::kCentre, {0, 232}),
                  TurnHint(),
                  padlock.Bind(menu.lockcar).PopIn(),
                  Bound(kit::IconButton(icons::kLeft, kArrow).At(anchor::kCentre, {-576, 0}), menu, "BackCar",
                        &Menu_Control::BackCar),
                  Bound(kit::IconButton(icons::kRight, kArrow).At(anchor::kCentre, {576, 0}), menu, "NextCar",
                        &Menu_Control::NextCar),
                  Extras(menu),
                  MainBar(menu),
                  PriceTag(menu, cars),
                  Bound(std::move(play), menu, "Play", &Menu_Control::Play),
              })
      .Bind(menu.pn_menu);
}

// Bound to bar_top and kept out of the home page, so that it can stay on the screen when that page
// goes.
kit::Element Wallet(Menu_Control& menu) {
  return kit::Row({DiamondChip(menu.txt_diamond), CoinChip(menu.txt_coin)})
      .Gap(kGap)
      .At(anchor::kTopRight)
      .Bind(menu.bar_top);
}

// Both bars rise to the same place at the bottom, so just one should be up at a time. They start
// clear, and the menu moves them by playing states such as barcustomize_up on their animators. The
// two back buttons start hidden and are separate, because each leads to its own handler.
kit::Element GarageBars(Menu_Control& menu) {
  return Page("GarageBars", {
                                GarageBar(icons::kPalette, "Customise", "Paint, vinyls, rims and tyres")
                                    .With(Sliding(menu, menu.barcustomize, "barcustomize")),
                                GarageBar(icons::kWrench, "Upgrade", "Engine, gearbox, turbo and suspension")
                                    .With(Sliding(menu, menu.barupgrade, "barupgrade")),
                                Bound(kit::BackButton().Bind(menu.btn_backcustomize).Hidden(), menu,
                                      "Back_Customize", &Menu_Control::Back_Customize),
                                Bound(kit::BackButton().Bind(menu.btnBackupgrade).Hidden(), menu,
                                      "Back_UPgrade", &Menu_Control::Back_UPgrade),
                            });
}

}  // namespace kb::menu
