// What lies over the garage's menus: settings, confirmations, prompts, the permission gate and the fades.
#include "content/common/fanfare.h"
#include "content/common/money_chips.h"
#include "content/garage/garage_screens.h"
#include "content/scenery/pictures.h"
#include "content/startup/car_catalogue.h"
#include "garage/decor/decor.h"
#include "garage/panels/map_strip.h"
#include "garage/panels/permission_gate.h"

namespace kb::garage {
namespace {

using theme::kGap;
using Garage = MainGarageManager;
using Method = void (Garage::*)();

constexpr int kOrder = 20;  // Over the tuning shop, and under the market.
// Wrapped text and prize cards share this width, so the dialogs keep the same measure.
constexpr float kTextWidth = 480;

kit::Node<Label> Words(std::string text) {
  return kit::Text(std::move(text), {.size = 22}).Wrap(kTextWidth).Centred();
}
kit::Node<Label> Heading(std::string text) { return kit::Text(std::move(text), theme::kHeading); }
kit::Element Badge(const char* icon) { return Medal(icon, theme::kCyan, 96); }
// The back key presses this button, so in a dialog with No and Yes it declines. Yes has no key
// role, which keeps the back key from confirming a purchase or an exit.
kit::Node<Button> No(const char* text) { return kit::Button(text).Width(200).Key(KeyRole::kBack); }
kit::Node<Button> Yes(const char* text) { return kit::PrimaryButton(text).Width(200); }
// A lone button takes the back key as well, since there is nothing to decline.
kit::Node<Button> Done(const char* text = "OK") { return Yes(text).Key(KeyRole::kBack); }

kit::Element Dialog(Ref<Object>& handle, kit::Elements children) {
  return kit::Modal(std::move(children)).Bind(handle).Hidden();
}

/// For a dialog that needs no rule to end it.
kit::Element Closing(kit::Node<Button> button, const char* name, const Ref<Object>& dialog) {
  // The handle is captured by reference and read at the press, not now: callers make the button
  // before Dialog or Prize has bound that handle. It must therefore be a lasting member, not a
  // local Ref.
  return Clicking(std::move(button), fmt::format("close({})", name), [&dialog] { Hide(dialog); });
}

/// A prize on its colour, in front of rays that turn.
kit::Element Prize(Ref<Object>& handle, PrizeWidgets& parts, const char* title, Color color,
                   kit::Elements prize, kit::Element done) {
  // One duration for the flash, the fade and the growth, so that the whole flourish ends together.
  // It runs on the real clock, whatever game time does.
  constexpr Seconds kFlourish = 0.8f;
  // The sheet starts 70% of the way to white and ends as the prize's own colour at zero alpha,
  // which uncovers the card's gradient.
  const auto flashing = [color](Image& glow) {
    glow.Owner().Add<ColorTween>(Lerp(color, kWhite, 0.7f), color.WithAlpha(0), Clock::kReal).duration =
        kFlourish;
  };
  const auto spreading = [](Image& rays) {
    rays.Owner().Add<AlphaTween>(0.f, 1.f, Clock::kReal).duration = kFlourish;
    rays.Owner().Add<ScaleTween>(Vec2(0.2f), Vec2(1), Clock::kReal).duration = kFlourish;
  };
  // The flash and the rays go in first and the prize is appended after them, so it stays in front.
  // Clipping holds the growing rays within the card's edges.
  auto card = kit::Card({kit::Box(color, theme::kGap).Floating().Fill().With(flashing).Bind(parts.background),
                         Rays(kWhite.WithAlpha(0.35f), 320).With(spreading).Bind(parts.vortex)})
                  .Children(std::move(prize))
                  .Gradient(Lerp(color, theme::kInk, 0.2f), Lerp(color, theme::kInk, 0.7f))
                  .Set(&Widget::clips, true)
                  .Width(kTextWidth)
                  .PopIn()
                  .Bind(parts.pivot);
  // The confetti is a child of the modal, not of the card, so the card's clipping does not cut it
  // off.
  return kit::Modal({Headline(title), card, std::move(done)}).Children({Confetti()}).Bind(handle).Hidden();
}

/// What is being bought: its name, under its picture if it is a car or a map.
kit::Elements Goods(Garage& garage) {
  // The picture starts empty and is filled each time the garage signals an offer. Purchases calls
  // this function three times and every copy follows the same signal, so the prize dialogs hold
  // the right goods before they open.
  auto picture = kit::Picture(nullptr).Radius(kGap).With([&garage](Image& image) {
    garage.offered.Connect(image, [&] {
      const bool map = garage.currentMenu == "Maps", car = garage.currentMenu == "Garage";
      if (map)
        image.texture = World::Current().resources.Load<Texture>("MapTextures/" + garage.CurrentMap()->mapID);
      if (car) image.texture = CarPicture(garage.currentCarID);
      // A car's picture is 16:9, as 416 × 9 / 16 = 234; a map's is a little flatter, at 217.
      image.size = {416, map ? 217 : 234};
      // For an offer from another menu, such as a part, there is no picture, and switching the
      // object off lets the name stand alone.
      image.Owner().SetActive(map || car);
    });
  });
  auto name = Heading("").With([&garage](Label& label) {
    // The catalogue is read once, when the label is built, and kept in the handler. The order of
    // the tests matters: an open offer comes last, so its kind replaces a car or map name set just
    // before. The car's name is looked up by number, while its picture goes by ID, so the garage
    // must have both up to date before it signals.
    garage.offered.Connect(label, [&, cars = ReadCarCatalogue()] {
      if (garage.currentMenu == "Maps") label.text = garage.CurrentMap()->mapTitle;
      if (garage.currentMenu == "Garage") label.text = cars.at(garage.currentCarNumber).name;
      if (garage.OpenOffer()) label.text = garage.OpenOffer()->kind;
    });
  });
  return {picture, name};
}

kit::Node<Image> Ink() { return kit::Backdrop(theme::kInk, theme::kInk); }

/// Ink that the garage opens out of, or closes into.
template <class Fader>
kit::Node<Image> Fading() {
  // The Fader type decides which way the ink goes; the duration is the same for opening and
  // closing.
  return Ink().With([](Image& ink) { ink.Owner().Add<Fader>().duration = theme::kTransitionTime; });
}

/// Blocks touches while its ink covers the screen.
kit::Element Fade(Ref<Object>& handle, kit::Element ink = Fading<AlphaFaderClose>().Alpha(0)) {
  // The touch area is the part that is bound and hidden, so activating it brings in the block on
  // touches and the ink at once. The default ink begins clear, ready to darken. A default argument
  // is evaluated anew at each call, so no two fades share a widget.
  return kit::TouchArea().Name("Fade").Floating().Children({std::move(ink)}).Bind(handle).Hidden();
}

kit::Elements Purchases(Garage& garage) {
  DialogWidgets& dialogs = garage.dialogs;
  // The spacer pushes the icon and the sum to the right edge. With both rows 384 wide, the price
  // and the balance line up under each other for comparison.
  const auto sum = [](const char* name, Ref<Label>& label) {
    return kit::Row({kit::Text(name, theme::kButton).Tint(theme::kMuted), kit::Spacer(), CashIcon(),
                     kit::Text("", theme::kFigures).Bind(label)})
        .Width(384)
        .Gap(kGap);
  };
  auto bill = kit::Card({sum("Price", dialogs.buyPriceLabel), sum("You have", dialogs.buyBankLabel)});
  // Buttons whose answer has consequences go to the garage's methods, while those made with
  // Closing merely hide their dialog. The loading dialog has no button at all, so it stays up
  // until other code hides it.
  return {Dialog(dialogs.buyConfirmationParent,
                 {kit::Column(Goods(garage)).Gap(kGap), bill.Padding(2 * kGap).Gap(kGap),
                  kit::Row({Bound(No("No"), garage, "BuyNo", &Garage::BuyNo),
                            Bound(Yes("Buy"), garage, "ConfirmYes", &Garage::ConfirmYes)})}),
          Prize(dialogs.purchasedCarParent, dialogs.purchasedCar, "It's yours!", theme::kAmber, Goods(garage),
                Bound(Done(), garage, "ClosePurchased", &Garage::ClosePurchased)),
          Prize(dialogs.mapUnlockedParent, dialogs.mapUnlocked, "Map unlocked!", theme::kCyan, Goods(garage),
                Closing(Done(), "MapUnlocked", dialogs.mapUnlockedParent)),
          Dialog(dialogs.adLoadingParent, {Badge(icons::kVideo), Heading("Loading the video...")}),
          Prize(dialogs.rewardAdSuccesParent, dialogs.videoReward, "Thank you!", theme::kCyan,
                {kit::Space(kGap), CashIcon(112), Heading("500 cash added")},
                Bound(Done(), garage, "CloseRewardedAdSucces", &Garage::CloseRewardedAdSucces)),
          Dialog(dialogs.exitGameConfirmation,
                 {Badge(icons::kExit), Heading("Exit the game?"),
                  kit::Row({Closing(No("No"), "Exit", dialogs.exitGameConfirmation),
                            Bound(Yes("Exit"), garage, "ExitGame", &Garage::ExitGame)})})};
}

// The help dialog's handle and label belong to the question mark button, not to the garage's
// prompts, so both objects have to be passed in. The labels made with empty Words must be filled
// before their dialogs are shown.
kit::Elements Messages(Garage& garage, QuestionMarkButton& help) {
  PromptWidgets& prompts = garage.prompts;
  return {Dialog(help.questionParent,
                 {Badge(icons::kGarage), Heading("Cash, not coins"), Words("").Bind(help.questionLabel),
                  Closing(Done(), "Help", help.questionParent)}),
          Dialog(prompts.messageParent, {Words("").Bind(prompts.messageLabel),
                                         Bound(Done(), garage, "CloseMessage", &Garage::CloseMessage)}),
          Dialog(prompts.mainWarningParent, {Words("").Bind(prompts.mainWarningLabel),
                                             Closing(Done(), "Warning", prompts.mainWarningParent)}),
          Dialog(prompts.newCareerCreatedParent,
                 {Heading("Your career has begun"),
                  kit::Row({Bound(No("Close"), garage, "DisableCareerCreatedParent",
                                  &Garage::DisableCareerCreatedParent),
                            Bound(Yes("Next"), garage, "CloseCareerCreatedParent",
                                  &Garage::CloseCareerCreatedParent)})})};
}

kit::Elements Prompts(Garage& garage) {
  PromptWidgets& prompts = garage.prompts;
  // A step is one page of a prompt. The pages of a dialog lie in the same modal, each with its own
  // handle, so the garage moves on by hiding one and showing the next, which fades and slides in
  // from 48 units to the side. Steps are hidden unless the caller says otherwise.
  const auto step = [](Ref<Object>& handle, const char* icon, const char* words, kit::Elements buttons) {
    return kit::Column({Badge(icon), Heading(words).Wrap(kTextWidth).Centred(), kit::Row(std::move(buttons))})
        .Gap(3 * kGap)
        .FadeIn(0.1f)
        .SlideIn({48, 0})
        .Bind(handle)
        .Hidden();
  };
  const auto button = [&](const char* text, const char* name, Method method) {
    return Bound(kit::Button(text).Width(200), garage, name, method);
  };
  const char* follow = "Follow Kerbside for news of cars and maps.";
  // The first question undoes the hiding with Hidden(false), so it is there as soon as its dialog
  // opens. Close stands outside the steps and so remains at hand on each page. The two follow
  // pages look alike but call different methods, which lets the garage tell which dialog was
  // answered.
  return {
      Dialog(prompts.askForEnyingParent,
             {step(prompts.askForEnyingPivot, icons::kCar, "Are you enjoying Kerbside?",
                   {button("Not really", "NotEnyingButton", &Garage::NotEnyingButton),
                    Bound(Yes("Yes!"), garage, "EnyingButton", &Garage::EnyingButton)})
                  .Hidden(false),
              step(prompts.enyingPivot, icons::kStar, "Would you write us a review?",
                   {button("No, thanks", "NoReviewButton", &Garage::NoReviewButton),
                    Bound(Yes("Review"), garage, "ReviewButton", &Garage::ReviewButton)}),
              step(prompts.notEnyingPivot, icons::kWrench, "Sorry to hear that. We will keep tuning.", {}),
              step(prompts.enyingFollowPivot, icons::kShare, follow,
                   {button("Our page", "OpenFacebookFromWindow", &Garage::OpenFacebookFromWindow),
                    button("Our feed", "OpenTwitterFromWindow", &Garage::OpenTwitterFromWindow)}),
              step(prompts.thanksForEnyingPivot, icons::kCheck, "Thank you!", {}),
              Bound(No("Close"), garage, "DisableEnyingAsk", &Garage::DisableEnyingAsk)}),
      Dialog(prompts.askForFollowingParent,
             {step(prompts.askForFollowingPivot, icons::kShare, follow,
                   {button("Our page", "OpenFacebookFromWindowAsk", &Garage::OpenFacebookFromWindowAsk),
                    button("Our feed", "OpenTwitterFromWindowAsk", &Garage::OpenTwitterFromWindowAsk)}),
              step(prompts.thanksForFollowingPivot, icons::kCheck, "Thank you!", {}),
              Bound(No("Close"), garage, "DisableFollowAsk", &Garage::DisableFollowAsk)})};
}

kit::Element PermissionGate(Garage& garage) {
  auto& check = garage.Owner().Add<CheckPermission>();
  check.mgm = garage;
  // The dialogs are built by hand in here because they bind to handles inside AskPermissionButton,
  // and that component does not exist until the panel does. Since it sits on the panel's own
  // object, it is inactive as long as the gate is hidden.
  const auto fill = [&garage](Widget& panel) {
    auto& ask = panel.Owner().Add<AskPermissionButton>();
    Dialog(
        ask.permissionRequiredWindowParent,
        {Badge(icons::kLock), Heading("Storage permission"),
         Words(
             "Kerbside keeps its cars and maps in your device's storage, and needs your leave to read them.")
             .Bind(ask.permissionAskParent),
         Words("Without that leave the garage cannot open.").Bind(ask.permissionDeniedParent),
         kit::Row({Bound(No("Back"), garage, "Home", &Garage::Home),
                   Clicking(Yes("Allow"), "AskPermissionButton.OnClick",
                            Calling(Ref(&ask), &AskPermissionButton::OnClick))})})
        .Build(panel.Owner());
    Dialog(ask.thanksForPermissionParent, {Heading("Thank you!")}).Build(panel.Owner());
    Fade(ask.restartSceneFirstFader).Build(panel.Owner());
  };
  // The gate starts hidden, and its handle goes to the CheckPermission component on the garage's
  // object, which is what can bring it up.
  return kit::Stack()
      .Name("Permission")
      .Floating()
      .Fill()
      .With(fill)
      .Bind(check.PermissionRequiredParent)
      .Hidden();
}

}  // namespace

void BuildDialogs(Garage& garage, GameUI& front, QuestionMarkButton& help) {
  // The fades are added last so that they cover the dialogs before them. The opening fade is the
  // one left unhidden, so it plays as soon as the scene appears; the other two wait for their
  // handles to be activated.
  kit::Screen("Dialogs", {SettingsPage(garage, front)}, kOrder)
      .Children(Purchases(garage))
      .Children(Messages(garage, help))
      .Children(Prompts(garage))
      .Children({PermissionGate(garage), Fade(garage.menus.nextFade, Ink().FadeIn()),
                 Fade(garage.menus.fadeClose), Fading<StartAlphaFaderUpdate>()})
      .Build();
}

}  // namespace kb::garage
