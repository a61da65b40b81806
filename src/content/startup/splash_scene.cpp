/*
 * Builds the services, then the backdrop, then the splash screen on top. The control component is
 * created before the screen because the progress bar and the version text are bound to its fields,
 * through which it can reach them once the screen is built.
 */
#include "content/startup/splash_scene.h"

#include "content/scenery/title_backdrop.h"
#include "content/startup/services.h"
#include "core/startup/spl_control.h"
#include "engine/ui/kit.h"

namespace kb {

void BuildSplashScene() {
  BuildServices();
  BuildTitleBackdrop();

  auto& splash = NewObject("SPl_Control").Add<SPl_Control>();
  kit::Screen("Splash",
              {
                  kit::Backdrop(theme::kInk.WithAlpha(0), theme::kInk.WithAlpha(0.75f))
                      .Height(160)
                      .At(anchor::kBottom),
                  TitleLogo(),
                  kit::ProgressBar().Size(480, 16).At(anchor::kBottom, {0, 16}).Bind(splash.imageFill),
                  kit::Text("").Name("Version").At(anchor::kBottomRight, {-8, 12}).Bind(splash.txt),
              })
      .Build();
}

}  // namespace kb
