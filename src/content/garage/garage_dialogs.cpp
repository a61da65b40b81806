// What lies over the garage's menus: settings, confirmations, prompts, the permission gate and the fades.
#include "content/common/money_chips.h"
#include "content/garage/garage_screens.h"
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

kit::Element Cheer(const char* icon, Color color) {
  return kit::Box(color.WithAlpha(0.18f), theme::kRound)
      .Size(128, 128)
      .Children({kit::Icon(icon, 72).Tint(color)})
      .PopIn();
}

kit::Element Fade(Ref<Object>& handle) {
  return kit::TouchArea()
      .Name("Fade")
      .Floating()
      .Children({kit::Backdrop(theme::kInk, theme::kInk)})
      .FadeIn(0.05f)
      .Bind(handle)
      .Hidden();
}

kit::Elements Purchases(Garage& garage) {
  DialogWidgets& dialogs = garage.dialogs;
  const auto sum = [](const char* name, Ref<Label>& label) {
    return kit::Row({kit::Text(name, theme::kButton).Tint(theme::kMuted), kit::Spacer(), CashIcon(),
                     kit::Text("", theme::kFigures).Bind(label)})
        .Width(400)
        .Gap(kGap);
  };
  return {
      Dialog(
          dialogs.buyConfirmationParent,
          {Heading("Buy this?"), sum("Price", dialogs.buyPriceLabel), sum("You have", dialogs.buyBankLabel),
           kit::Row({Bound(No("No"), garage, "BuyNo", &Garage::BuyNo),
                     Bound(Yes("Buy"), garage, "ConfirmYes", &Garage::ConfirmYes)})}),
      Dialog(dialogs.purchasedCarParent, {Cheer(icons::kCar, theme::kAmber), Heading("It's yours!"),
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
    return kit::Column({Words(words), kit::Row(std::move(buttons))})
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

kit::Element SettingsPanel(Garage& garage, GameUI& front) {
  SettingsWidgets& settings = garage.settings;
  constexpr float kWidth = 496;
  const auto line = [](const char* name, kit::Elements controls) {
    return kit::Row(
        {kit::Text(name, theme::kHeading).Width(200), kit::Row(std::move(controls)).Width(kWidth).Gap(kGap)});
  };
  const auto choice = [&](const char* text, Ref<Button>& handle, const char* name, Method method) {
    return Bound(kit::Button(text).Grow().Bind(handle), garage, name, method);
  };
  const auto slider = [&](Ref<Slider>& handle, const char* name, void (Garage::*method)(float)) {
    return kit::Slider().Width(kWidth).Bind(handle).OnChange(std::string("MainGarageManager.") + name,
                                                             Calling(Ref(&garage), method));
  };
  const auto link = [&](const char* text, const char* name, Method method) {
    return Bound(kit::Button(text).Grow(), garage, name, method);
  };
  auto speedUnit = kit::Text("KMH", theme::kButton).Tint(theme::kMuted).Width(160).With([&](Label& label) {
    settings.KMHLabels.push_back(label);
  });
  auto sheet = kit::Modal({
      line("Units", {choice("Kilometres", settings.unitButtons[0], "UseKM", &Garage::UseKM),
                     choice("Miles", settings.unitButtons[1], "UseMile", &Garage::UseMile), speedUnit}),
      line("Steering", {choice("Arrows", settings.controllerButtons[0], "ActivateArrowsController",
                               &Garage::ActivateArrowsController),
                        choice("Wheel", settings.controllerButtons[1], "ActivateSteeringController",
                               &Garage::ActivateSteeringController),
                        choice("Tilt", settings.controllerButtons[2], "ActivateTiltController",
                               &Garage::ActivateTiltController)}),
      line("Graphics",
           {choice("Low", settings.graphicsButtons[0], "LowGraphics", &Garage::LowGraphics),
            choice("Medium", settings.graphicsButtons[1], "MediumGraphics", &Garage::MediumGraphics),
            choice("High", settings.graphicsButtons[2], "HighGraphics", &Garage::HighGraphics)}),
      line("Volume", {slider(settings.audioVolumeSlider, "SetAudioVolume", &Garage::SetAudioVolume)}),
      line("Camera", {slider(settings.cameraViewDistanceSlider, "SetCameraViewDistance",
                             &Garage::SetCameraViewDistance)}),
      line("Kerbside", {link("Follow us", "AskForFollowing", &Garage::AskForFollowing),
                        link("Privacy", "OpenPrivacyPolicy", &Garage::OpenPrivacyPolicy)}),
  });
  return kit::Stack({sheet, Bound(kit::BackButton(), front, "BackButton", &GameUI::BackButton)})
      .Name("Settings")
      .Floating()
      .Fill()
      .Padding(theme::kScreenMargin)
      .Bind(settings.settingsParent)
      .Hidden();
}

}  // namespace

void BuildDialogs(Garage& garage, GameUI& front, QuestionMarkButton& help) {
  kit::Screen("Dialogs", {SettingsPanel(garage, front)}, kOrder)
      .Children(Purchases(garage))
      .Children(Messages(garage, help))
      .Children(Prompts(garage))
      .Children({PermissionGate(garage), Fade(garage.menus.nextFade), Fade(garage.menus.fadeClose)})
      .Build();
}

}  // namespace kb::garage
