// All that the main loop needs to know about the game it runs.
#pragma once

#include <glm/vec2.hpp>

#include "engine/math/math.h"

namespace kb {

/// Its world must have the systems `Input` and `Device`.
class Application {
 public:
  virtual ~Application() = default;

  virtual void Launch() = 0;
  virtual void Frame(Seconds realTime) = 0;
  virtual void Draw() = 0;
  virtual void Resize(glm::ivec2 pixels) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Quit() = 0;
};

}  // namespace kb
