// What lies over the garage's menus: settings, confirmations, prompts, the permission gate and the fades.
#include "content/common/money_chips.h"
#include "content/garage/garage_screens.h"
#include "content/scenery/pictures.h"
#include "garage/decor/decor.h"
#include "garage/panels/permission_gate.h"

namespace kb::garage {
namespace {

using theme::kGap;
using Garage = MainGarageManager;
using Method = void (Garage::*)();

constexpr int kOrder = 20;  // Over the tuning shop, and under the market.
constexpr float kTextWidth = 480;

kit::Node<Label> Words(std::string text) {
  return kit::Text(std::move(text), theme::kButton).Wrap(kTextWidth);
}
kit::Node<Label> Heading(std::string text) { return kit::Text(std::move(text), theme::kHeading); }
kit::Node<Button> No(const char* text) { return kit::Button(text).Width(200).Key(KeyRole::kBack); }
kit::Node<Button> Yes(const char* text) { return kit::PrimaryButton(text).Width(200); }
kit::Node<Button> Done(const char* text = "OK") { return Yes(text).Key(KeyRole::kBack); }

kit::Element Dialog(Ref<Object>& handle, kit::Elements children) {
  return kit::Modal(std::move(children)).Bind(handle).Hidden();
}

/// For a dialog that needs no rule to end it.
kit::Element Closing(kit::Node<Button> button, const char* name, const Ref<Object>& dialog) {
  return Clicking(std::move(button), fmt::format("close({})", name), [&dialog] { Hide(dialog); });
}

/// A prize, in front of rays that turn.
kit::Element Cheer(kit::Element prize, Color color) {
  constexpr int kRays = 6;
  kit::Elements rays;
  for (int i = 0; i < kRays; ++i) {
    rays.push_back(kit::Box(color.WithAlpha(0.16f), theme::kRound)
                       .Size(18, 216)
                       .Set(&Image::softness, 6.f)
                       .Rotation(180.f * i / kRays));
  }
  const auto turning = [](Widget& vortex) {
    auto& turn = vortex.Owner().Add<RotationTween>(0.f, -180.f / kRays, Clock::kReal);
    turn.style = Tweener::Style::kLoop;
    turn.ease = Ease::kLinear;
    turn.duration = 1;
  };
  return kit::Stack({kit::Stack(std::move(rays)).With(turning), std::move(prize)}).Size(400, 216).PopIn();
}

kit::Element Cheer(const char* icon, Color color) { return Cheer(kit::Icon(icon, 96).Tint(color), color); }

kit::Element PictureOfCarOnShow(Garage& garage) {
  return kit::Picture(nullptr).Size(384, 216).With([&garage](Image& picture) {
    garage.carShown.Connect(picture, [&](int) { picture.texture = CarPicture(garage.currentCarID); });
  });
}

kit::Node<Image> Ink() { return kit::Backdrop(theme::kInk, theme::kInk); }

/// Ink that the garage opens out of, or closes into.
template <class Fader>
kit::Node<Image> Fading() {
  return Ink().With([](Image& ink) { ink.Owner().Add<Fader>().duration = theme::kTransitionTime; });
}

/// Blocks touches while its ink covers the screen.
kit::Element Fade(Ref<Object>& handle, kit::Element ink = Fading<AlphaFaderClose>().Alpha(0)) {
  return kit::TouchArea().Name("Fade").Floating().Children({std::move(ink)}).Bind(handle).Hidden();
}

kit::Elements Purchases(Garage& garage) {
  DialogWidgets& dialogs = garage.dialogs;
  const auto sum = [](const char* name, Ref<Label>& label) {
    return kit::Row({kit::Text(name, theme::kButton).Tint(theme::kMuted), kit::Spacer(), CashIcon(),
                     kit::Text("", theme::kFigures).Bind(label)})
        .Width(400)
        .Gap(kGap);
  };
  return {Dialog(dialogs.buyConfirmationParent,
                 {Heading("Buy this?"), sum("Price", dialogs.buyPriceLabel),
                  sum("You have", dialogs.buyBankLabel),
                  kit::Row({Bound(No("No"), garage, "BuyNo", &Garage::BuyNo),
                            Bound(Yes("Buy"), garage, "ConfirmYes", &Garage::ConfirmYes)})}),
          Dialog(dialogs.purchasedCarParent,
                 {Cheer(PictureOfCarOnShow(garage), theme::kAmber), Heading("It's yours!"),
                  Bound(Done(), garage, "ClosePurchased", &Garage::ClosePurchased)}),
          Dialog(dialogs.mapUnlockedParent, {Cheer(icons::kMap, theme::kCyan), Heading("Map unlocked!"),
                                             Closing(Done(), "MapUnlocked", dialogs.mapUnlockedParent)}),
          Dialog(dialogs.adLoadingParent, {Heading("Loading the video...")}),
          Dialog(dialogs.rewardAdSuccesParent,
                 {Cheer(icons::kGift, theme::kGood), Heading("500 cash added"),
                  Bound(Done(), garage, "CloseRewardedAdSucces", &Garage::CloseRewardedAdSucces)}),
          Dialog(dialogs.exitGameConfirmation,
                 {Heading("Exit the game?"),
                  kit::Row({Closing(No("No"), "Exit", dialogs.exitGameConfirmation),
                            Bound(Yes("Exit"), garage, "ExitGame", &Garage::ExitGame)})})};
}

kit::Elements Messages(Garage& garage, QuestionMarkButton& help) {
  PromptWidgets& prompts = garage.prompts;
  return {Dialog(help.questionParent, {Heading("The garage"), Words("").Bind(help.questionLabel),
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
  const auto step = [](Ref<Object>& handle, const char* words, kit::Elements buttons) {
    return kit::Column({Heading(words).Wrap(kTextWidth).Centred(), kit::Row(std::move(buttons))})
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
  return {Dialog(prompts.askForEnyingParent,
                 {step(prompts.askForEnyingPivot, "Are you enjoying Kerbside?",
                       {button("Not really", "NotEnyingButton", &Garage::NotEnyingButton),
                        button("Yes!", "EnyingButton", &Garage::EnyingButton)})
                      .Hidden(false),
                  step(prompts.enyingPivot, "Would you write us a review?",
                       {button("No, thanks", "NoReviewButton", &Garage::NoReviewButton),
                        button("Review", "ReviewButton", &Garage::ReviewButton)}),
                  step(prompts.notEnyingPivot, "Sorry to hear that. We will keep tuning.", {}),
                  step(prompts.enyingFollowPivot, follow,
                       {button("Our page", "OpenFacebookFromWindow", &Garage::OpenFacebookFromWindow),
                        button("Our feed", "OpenTwitterFromWindow", &Garage::OpenTwitterFromWindow)}),
                  step(prompts.thanksForEnyingPivot, "Thank you!", {}),
                  Bound(No("Close"), garage, "DisableEnyingAsk", &Garage::DisableEnyingAsk)}),
          Dialog(prompts.askForFollowingParent,
                 {step(prompts.askForFollowingPivot, follow,
                       {button("Our page", "OpenFacebookFromWindowAsk", &Garage::OpenFacebookFromWindowAsk),
                        button("Our feed", "OpenTwitterFromWindowAsk", &Garage::OpenTwitterFromWindowAsk)}),
                  step(prompts.thanksForFollowingPivot, "Thank you!", {}),
                  Bound(No("Close"), garage, "DisableFollowAsk", &Garage::DisableFollowAsk)})};
}

kit::Element PermissionGate(Garage& garage) {
  auto& check = garage.Owner().Add<CheckPermission>();
  check.mgm = garage;
  const auto fill = [&garage](Widget& panel) {
    auto& ask = panel.Owner().Add<AskPermissionButton>();
    Dialog(
        ask.permissionRequiredWindowParent,
        {Heading("Storage permission"),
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
  kit::Screen("Dialogs", {SettingsPage(garage, front)}, kOrder)
      .Children(Purchases(garage))
      .Children(Messages(garage, help))
      .Children(Prompts(garage))
      .Children({PermissionGate(garage), Fade(garage.menus.nextFade, Ink().FadeIn()),
                 Fade(garage.menus.fadeClose), Fading<StartAlphaFaderUpdate>()})
      .Build();
}

}  // namespace kb::garage
