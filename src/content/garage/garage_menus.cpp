// The top bar, the showroom, and the small menus that take its place.
#include "content/common/money_chips.h"
#include "content/garage/garage_screens.h"
#include "content/scenery/pictures.h"
#include "content/startup/car_catalogue.h"
#include "engine/storage/prefs.h"
#include "garage/panels/rewarded_ad_timer.h"
#include "vehicle/assembly/stock_car_properties.h"

namespace kb::garage {
namespace {

using theme::kGap;
using Garage = MainGarageManager;

constexpr TextStyle kCaption{.size = 18, .weight = FontWeight::kSemiBold};
// Measured up from the bottom edge. The bar starts at kGap, so its top is at kBarHeight + kGap and
// 3 × kGap stay free below the chip. The showroom and the first menu both use it, so their chips
// stand in the same place.
constexpr Vec2 kUnderCar{0, kBarHeight + 4 * kGap};

// The result is shown unless the caller adds Hidden. The showroom is the one menu that does not,
// which makes it the page the garage opens on.
kit::Node<Widget> Menu(const char* name, Ref<Object>& handle, kit::Elements children) {
  return kit::Stack(std::move(children)).Name(name).Fill().FadeIn(0.1f).Bind(handle);
}

kit::Node<Button> BarButton(const char* text, const char* icon) {
  return kit::Tile({kit::Icon(icon, 34).Tint(theme::kCyan), kit::Text(text, kCaption)})
      .Name(text)
      .Size(128, kBarHeight)
      .Padding(kGap)
      .Gap(4);
}

// The button's own text is left empty because a larger title and an icon are added as children;
// the name is set by hand for the same reason. Callers that use it alone raise it by kGap to sit
// level with the bar.
kit::Node<Button> MainAction(const char* text, const char* icon) {
  return kit::PrimaryButton("")
      .Name(text)
      .Height(kBarHeight)
      .Padding(40, 0)
      .At(anchor::kBottomRight)
      .Children({kit::Icon(icon, 48).Tint(theme::kInk), kit::Text(text, theme::kTitle).Tint(theme::kInk)});
}

kit::Element UpBar(Garage& garage, GameUI& front) {
  auto wallet = kit::Row({DiamondChip(garage.menus.diamondLabel), CashChip(garage.menus.cashLabel),
                          Bound(kit::IconButton(icons::kPlus), garage, "OpenMarket", &Garage::OpenMarket)});
  // The back button starts hidden, since the showroom has its own Home button in that corner.
  // Title reserves a button's room beside itself, so the heading does not move when either comes
  // or goes.
  return kit::Stack({Bound(kit::BackButton().Bind(garage.backButtonObject).Hidden(), front, "BackButton",
                           &GameUI::BackButton),
                     Title("GARAGE", &garage.menus.mainTitleLabel), wallet.Gap(kGap).At(anchor::kTopRight)})
      .Fill()
      .Bind(garage.menus.upBarParent);
}

kit::Element CarArrow(Garage& garage, bool right) {
  // Each side adds its own component to the garage's object, so two of the same type live there,
  // told apart by their left and right flags. The click must go through a Ref to this very one; a
  // lookup by type could find the other.
  auto& arrow = garage.Owner().Add<CarShopArrowsButton>();
  arrow.mg = garage;
  (right ? arrow.right : arrow.left) = true;
  auto button = kit::IconButton(right ? icons::kRight : icons::kLeft, 80)
                    .At(right ? anchor::kRight : anchor::kLeft, {0, -40})
                    .Bind(right ? garage.showroom.rightArrowCars : garage.showroom.leftArrowCars);
  return Clicking(button, fmt::format("CarShopArrowsButton.OnClick({})", right ? "right" : "left"),
                  Calling(Ref(&arrow), &CarShopArrowsButton::OnClick));
}

kit::Element CarName(Garage& garage) {
  const auto follow = [&garage](Label& label) {
    // The signal carries the car's number, which must be a valid index into the catalogue. The
    // list is read once at building and kept in the handler.
    garage.carShown.Connect(label,
                            [&label, cars = ReadCarCatalogue()](int car) { label.text = cars.at(car).name; });
  };
  auto driven = kit::Row({kit::Icon(icons::kSpeed, 22).Tint(theme::kCyan),
                          kit::Text("", kCaption).Bind(garage.showroom.totalDriveLabel), UnitLabel(garage)});
  // The lock copies the state of carLockedParent at the moment of the signal. The garage must
  // therefore switch that object before it announces the car, or the icon would show the state of
  // the car before. The handle is bound further on in Showroom, which is early enough because it
  // is read only when the signal fires.
  auto locked = kit::Icon(icons::kLock, 26).Tint(theme::kAmber).With([&garage](Label& icon) {
    garage.carShown.Connect(
        icon, [&](int) { icon.Owner().SetActive(garage.showroom.carLockedParent->ActiveSelf()); });
  });
  return kit::Chip({locked, kit::Text("", theme::kHeading).With(follow),
                    driven.Gap(kGap).Bind(garage.showroom.carDashboardParent)})
      .Gap(2 * kGap)
      .At(anchor::kBottom, kUnderCar);
}

kit::Element VideoButton(Garage& garage) {
  auto& timer = garage.Owner().Add<RewardedAdTimer>();
  // The bar floats, so it takes no room in the button's layout. It starts full, and the timer
  // drives it and the button through the two handles bound here.
  auto wait =
      kit::ProgressBar(1, theme::kGood).Size(72, 6).Floating().At(anchor::kBottom, {0, 6}).Bind(timer.sprite);
  // The 500 is plain text, here and in the dialog that thanks the player; neither sets what is
  // paid. A change of the reward has to be carried to both.
  auto button = kit::PillButton("+500", icons::kVideo).Children({wait}).Bind(timer.button);
  return Bound(button, garage, "ShowRewardedVideo", &Garage::ShowRewardedVideo);
}

kit::Element Showroom(Garage& garage, GameUI& front, QuestionMarkButton& help) {
  auto tools =
      kit::Row({Bound(kit::IconButton(icons::kSettings), garage, "OpenSettings", &Garage::OpenSettings),
                Bound(kit::IconButton(icons::kCamera), garage, "LookButton", &Garage::LookButton),
                Clicking(kit::IconButton(icons::kHelp), "QuestionMarkButton.OnClick",
                         Calling(Ref(&help), &QuestionMarkButton::OnClick))});
  auto bar = kit::Row(
      {Bound(BarButton("Customise", icons::kPalette), front, "BTN_Customize", &GameUI::BTN_Customize),
       Bound(BarButton("Parts", icons::kTune), garage, "OpenParts", &Garage::OpenParts),
       Bound(BarButton("Upgrade", icons::kWrench), garage, "OpenUpgrade", &Garage::OpenUpgrade),
       Bound(BarButton("Maps", icons::kMap), garage, "OpenMaps", &Garage::OpenMaps),
       Bound(BarButton("Select", icons::kCheck), garage, "SelectCarButton", &Garage::SelectCarButton)});
  // The controls for an owned car and the price with BUY are built over the same lower part of the
  // screen. Each has a handle of its own, and the garage has to keep just one of the two active
  // for the car on show.
  auto owned = kit::Stack(
      {bar.Gap(kGap).At(anchor::kBottomLeft, {0, kGap}),
       Bound(MainAction("DRIVE", icons::kPlay).Offset(0, kGap), front, "BTN_Drive", &GameUI::BTN_Drive)});
  auto price = kit::Chip({CashIcon(36), kit::Text("", theme::kFigures).Bind(garage.showroom.priceLabel)});
  auto buy = MainAction("BUY", icons::kCart).With([&garage](Button& offer) {
    // The price is passed as a function because the properties in scp change with the car on show.
    // Before there are any, it counts as 0.
    VeilWhileShortOfCash(offer, [&garage] { return garage.scp ? garage.scp->price : 0; });
  });
  auto locked = kit::Row({price, Bound(std::move(buy), front, "BuyCar", &GameUI::BuyCar)});
  // Under the wallet's round button, however large that is.
  auto video = kit::Column({kit::ButtonRoom(), VideoButton(garage)}).Align(anchor::kRight);
  // Home takes the back key here, so pressing it in the showroom leaves the garage. The tools
  // start 304 units in, to clear the heading that UpBar lays in the same corner.
  auto page = kit::Stack({Bound(kit::IconButton(icons::kHome).Key(KeyRole::kBack).At(anchor::kTopLeft),
                                garage, "Home", &Garage::Home),
                          tools.Gap(kGap).At(anchor::kTopLeft, {304, 0}), video.At(anchor::kTopRight),
                          CarName(garage), CarArrow(garage, false), CarArrow(garage, true),
                          owned.Fill().Bind(garage.showroom.customizationButtonsParent),
                          locked.Gap(2 * kGap)
                              .At(anchor::kBottomRight, {0, kGap})
                              .FadeIn(0.1f)
                              .Bind(garage.showroom.carLockedParent)});
  // There are two handles, one inside the other: carsMenuParent switches the whole menu, and
  // selectCarParent the page within it.
  return Menu("Cars", garage.menus.carsMenuParent, {page.Fill().Bind(garage.selectCarParent)});
}

/// The car on show, in front of any `others`.
kit::Node<Button> ModeTile(Garage& garage, kit::Elements others, const char* title, const char* words) {
  auto car = kit::Picture(nullptr).Size(176, 99).With([&garage](Image& picture) {
    // The picture is changed at every signal, so the tile already shows the right car when the
    // hidden menu is opened.
    garage.carShown.Connect(picture, [&](int) { picture.texture = CarPicture(garage.currentCarID); });
  });
  return kit::Tile({kit::Stack(std::move(others)).Children({car}).Height(96),
                    kit::Text(title, theme::kHeading), kit::Text(words).Tint(theme::kMuted)})
      .Name(title)
      .Size(328, 184)
      .Tint(kTileColor)
      .Gap(0);
}

kit::Element DriveModes(Garage& garage, GameUI& front) {
  // At 92 to either side, a picture 128 wide spans 28 to 156. The player's car reaches 88, so 60
  // units are tucked behind it and 68 show, and the outer edge stays inside the tile's half width
  // of 164.
  const auto other = [](const char* id, float x) {
    return kit::Picture(CarPicture(id)).Size(128, 72).Offset(x, 12);
  };
  auto modes = kit::Row(
      {Bound(ModeTile(garage, {}, "Free drive", "The island to yourself"), front, "BTN_FreeMode",
             &GameUI::BTN_FreeMode),
       Bound(ModeTile(garage, {other("050", -92), other("080", 92)}, "With traffic", "Share the road"), front,
             "BTN_TrafficMode", &GameUI::BTN_TrafficMode)});
  return Menu("Drive", garage.menus.driveParent,
              {Bound(kit::BackButton(), front, "BTN_BackSelectMode", &GameUI::BTN_BackSelectMode),
               modes.Gap(2 * kGap).At(anchor::kBottom, {0, 2 * kGap}).SlideIn({0, -48})})
      .Hidden();
}

kit::Element FirstMenu(Garage& garage) {
  auto bar =
      kit::Row({Bound(BarButton("Exit", icons::kExit), garage, "ExitGameButton", &Garage::ExitGameButton)});
  return Menu("First", garage.menus.firstMenuParent,
              {Bound(kit::BackButton(), garage, "OpenCars", &Garage::OpenCars),
               kit::Chip({kit::Icon(icons::kCheck).Tint(theme::kGood),
                          kit::Text("This is your car", theme::kHeading)})
                   .At(anchor::kBottom, kUnderCar),
               bar.At(anchor::kBottomLeft, {0, kGap}),
               Bound(MainAction("FREE ROAM", icons::kMap).Offset(0, kGap), garage, "OpenMapsButton",
                     &Garage::OpenMapsButton)})
      .Hidden();
}

kit::Element LookMenu(Garage& garage) {
  // Only a way back and a hint are laid out here, which leaves the middle of the screen free for
  // the drag.
  return Menu("Look", garage.menus.lookMenuParent,
              {Bound(kit::BackButton(), garage, "CloseLook", &Garage::CloseLook),
               kit::Chip({kit::Icon(icons::kTouch, 22), kit::Text("Drag to look around")}).At(anchor::kTop)})
      .Hidden();
}

}  // namespace

void VeilWhileShortOfCash(Control& offer, std::function<int()> price) {
  // The cash is read from storage whenever it is asked for, not captured once, so a purchase or a
  // reward counts at the next check.
  VeilWhileShort(
      offer, [] { return Service<Prefs>().GetInt("Cash"); }, std::move(price));
}

kit::Node<Widget> Title(const char* text, Ref<Label>* label) {
  // A null pointer means the caller does not need the label. The pointer is used when the widget
  // is built, after this function has returned, so it must point to a lasting Ref and not to a
  // local one.
  auto title = kit::Text(text, theme::kTitle).Set(&Label::shadow, true).With([label](Label& built) {
    if (label) *label = built;
  });
  return kit::Row({kit::ButtonRoom(), std::move(title)}).At(anchor::kTopLeft);
}

kit::Node<Label> UnitLabel(Garage& garage) {
  return kit::Text("KM", kCaption).Tint(theme::kMuted).With([&garage](Label& label) {
    // Registers the label with the settings, so that the text can be rewritten when the unit
    // changes; KM is just the starting text.
    garage.settings.KMLabels.push_back(label);
  });
}

kit::Element MainMenu(Garage& garage, GameUI& front, QuestionMarkButton& help) {
  // The menus share a parent that leaves out the top bar, so they can be hidden together while the
  // bar stays. The outer handle, mainMenuParent, switches both.
  auto menus = kit::Stack({Showroom(garage, front, help), DriveModes(garage, front), FirstMenu(garage),
                           LookMenu(garage), MapsMenu(garage)});
  return kit::Stack({menus.Fill().Bind(garage.menus.mainButtonsParent), UpBar(garage, front)})
      .Fill()
      .Bind(garage.menus.mainMenuParent);
}

}  // namespace kb::garage
