#include "content/menu/menu_scene.h"

#include "content/scenery/title_backdrop.h"
#include "engine/ui/kit.h"

namespace kb {

void BuildMenuScene() {
  BuildTitleBackdrop();
  kit::Screen("Menu", {TitleLogo()}).Build();
}

}  // namespace kb
