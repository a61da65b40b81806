// A cover that fades in, stays up while another scene loads, and fades out over it.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "race/picker/singleton_component.h"
#include "race/views/view_base.h"

namespace kb::race {

class LoadingScreen : public SingletonComponent<LoadingScreen> {
 public:
  Ref<Widget> canvasGroup;
  Seconds fadeInDuration = 0.35f;
  Seconds fadeOutDuration = 0.35f;

  /// The actions run under the cover, just before and just after the load.
  void LoadScene(std::string sceneName, Action onPreload = {}, Action onPostload = {});

 private:
  Routine PlayCoroutine(std::string sceneName, Action onPreload, Action onPostload);
};

}  // namespace kb::race
