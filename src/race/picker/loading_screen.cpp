/*
 * Covers a change of scene: one routine fades the cover in, polls the background load once a
 * frame, and fades out again. It has to outlive the scene it leaves, which keepAcrossScenes
 * provides for.
 */
#include "race/picker/loading_screen.h"

#include "engine/ui/tweens.h"

namespace kb::race {

void LoadingScreen::LoadScene(std::string sceneName, Action onPreload, Action onPostload) {
  StartRoutine(PlayCoroutine(std::move(sceneName), std::move(onPreload), std::move(onPostload)));
}

// The parameters are values, since the coroutine still needs them after LoadScene has returned.
Routine LoadingScreen::PlayCoroutine(std::string sceneName, Action onPreload, Action onPostload) {
  Show(canvasGroup);
  if (canvasGroup) canvasGroup->alpha = 0;
  co_await tween::Alpha(canvasGroup, 1, fadeInDuration);
  Raise(onPreload);
  World::Current().LoadSceneInBackground(sceneName);
  while (World::Current().LoadProgress() < 1) co_await NextFrame();
  Raise(onPostload);
  co_await tween::Alpha(canvasGroup, 0, fadeOutDuration);
  Hide(canvasGroup);
}

}  // namespace kb::race
