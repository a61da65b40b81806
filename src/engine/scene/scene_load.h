// A change of scene that has been asked for and has not happened yet. Internal to the world.
#pragma once

#include <future>

#include "engine/scene/world.h"

namespace kb {

struct World::SceneLoad {
  /// A background load takes a fixed number of frames, so that a run repeats however fast the worker is.
  static constexpr int kBackgroundFrames = kFramesPerSecond / 2;

  SceneDefinition scene;
  int framesLeft = 0;
  std::future<void> preparation;
};

}  // namespace kb
