// A world with input and an interface, and a log of what its controls were told.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"

namespace kb {

class InterfaceFixture : public testing::Test {
 protected:
  using Events = std::vector<std::string>;

  /// A button that logs "name down", "name up" and "name click".
  kit::Node<Button> Logged(std::string name) {
    return kit::Button(name)
        .OnPress(name + ".OnPress",
                 [this, name](bool down) { events.push_back(name + (down ? " down" : " up")); })
        .OnClick(name + ".Click", [this, name] { events.push_back(name + " click"); });
  }

  /// Runs a frame, and gives the events since the last call.
  Events Frame() {
    world.Frame();
    return std::exchange(events, {});
  }

  void Run(Seconds time) {
    for (int i = 0; i < std::lround(time * kFramesPerSecond); ++i) world.Frame();
  }

  Vec2 PlaceOf(std::string_view name) { return ui.FindControl(name).position; }

  Events Tap(Vec2 pixel) {
    input.TouchDown(0, pixel);
    input.TouchUp(0, pixel);
    return Frame();
  }

  Events events;
  World world;
  Input& input = world.Add<Input>();
  Interface& ui = world.Add<Interface>();
};

}  // namespace kb
