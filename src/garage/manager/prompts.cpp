// Messages, the two prompts that the garage opens by itself, and its links.
#include "engine/services/links.h"
#include "engine/ui/tweens.h"
#include "garage/main_garage_manager.h"

namespace kb {

// Sets the text before the parent shows, so an earlier message never flashes up.
void MainGarageManager::OpenMessage(std::string_view message) {
  SetText(prompts.messageLabel, message);
  Show(prompts.messageParent);
}

// Runs on the real clock, so the fade still finishes while game time is slowed or stopped.
// DisableMessage has to wait for the tween, or the message would vanish at once.
Routine MainGarageManager::FadeMessage() {
  co_await tween::Alpha(prompts.messageParent->Get<Widget>(), 0, theme::kTransitionTime, Clock::kReal);
  DisableMessage();
}

void MainGarageManager::MainWarning(std::string_view warningMessage) {
  SetText(prompts.mainWarningLabel, warningMessage);
  Show(prompts.mainWarningParent);
}

void MainGarageManager::CloseCareerCreatedParent() {
  OpenMessage(
      "  This is your test car to help you start driving. Complete the available challenges and drive to the "
      "Car Shop to buy your first car. Good luck!");
  Hide(prompts.newCareerCreatedParent);
}

// Moves a window from one step to the next; the four follow buttons below use it to swap the
// question for the thanks.
void MainGarageManager::Reveal(const Ref<Object>& step, const Ref<Object>& before) {
  Show(step);
  Hide(before);
}

void MainGarageManager::ReviewButton() {
  NoReviewButton();
  OpenStore();
}

// The thanks appear as soon as the page is asked for. Nothing checks whether the player really
// followed.
void MainGarageManager::OpenFacebookFromWindow() {
  OpenFacebook();
  Reveal(prompts.thanksForEnyingPivot, prompts.enyingFollowPivot);
}

void MainGarageManager::OpenTwitterFromWindow() {
  OpenTwitter();
  Reveal(prompts.thanksForEnyingPivot, prompts.enyingFollowPivot);
}

// Puts the window back on its question first, because an earlier use may have left the thanks
// showing.
void MainGarageManager::AskForFollowing() {
  Show(prompts.askForFollowingParent);
  Reveal(prompts.askForFollowingPivot, prompts.thanksForFollowingPivot);
}

void MainGarageManager::OpenFacebookFromWindowAsk() {
  OpenFacebook();
  Reveal(prompts.thanksForFollowingPivot, prompts.askForFollowingPivot);
}

void MainGarageManager::OpenTwitterFromWindowAsk() {
  OpenTwitter();
  Reveal(prompts.thanksForFollowingPivot, prompts.askForFollowingPivot);
}

// The argument is a key that the Links service looks up, not an address, so these four strings
// must match its entries.
void MainGarageManager::OpenFacebook() { Outside<Links>().Open("firstSocialPage"); }
void MainGarageManager::OpenTwitter() { Outside<Links>().Open("secondSocialPage"); }
void MainGarageManager::OpenStore() { Outside<Links>().Open("store"); }
void MainGarageManager::OpenPrivacyPolicy() { Outside<Links>().Open("privacy"); }

}  // namespace kb
