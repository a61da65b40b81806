// Binds controls to the button front's handlers, under the names by which they are found.
#pragma once

#include "engine/ui/kit.h"
#include "freeroam/game_ui_game_play.h"

namespace kb::freeroam {

struct FrontBinding {
  using Method = void (GameUI_GamePlay::*)();

  Ref<GameUI_GamePlay> front;

  kit::Node<Button> operator()(kit::Node<Button> button, const std::string& name, Method method) const {
    return button.OnClick("GameUI_GamePlay." + name, Calling(front, method));
  }
  kit::Node<Slider> operator()(kit::Node<Slider> slider, const std::string& name, Method method) const {
    return slider.OnChange("GameUI_GamePlay." + name, Calling(front, method));
  }
};

}  // namespace kb::freeroam
