// Binds controls to the handlers of a scene's button front, under the names by which they are found.
#pragma once

#include "core/singleton.h"
#include "engine/ui/kit.h"
#include "freeroam/game_ui_game_play.h"

namespace kb::freeroam {

template <class Front>
struct Binding {
  using Method = void (Front::*)();

  Ref<Front> front;

  static std::string NameOf(const std::string& method) { return FullTypeName(typeid(Front)) + "." + method; }

  kit::Node<Button> operator()(kit::Node<Button> button, const std::string& name, Method method) const {
    return button.OnClick(NameOf(name), Calling(front, method));
  }
  kit::Node<Slider> operator()(kit::Node<Slider> slider, const std::string& name, Method method) const {
    return slider.OnChange(NameOf(name), Calling(front, method));
  }
};

using FrontBinding = Binding<GameUI_GamePlay>;

}  // namespace kb::freeroam
