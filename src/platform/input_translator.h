// Turns the desktop's mouse, touch screen, keyboard and accelerometer into a phone's input.
#pragma once

#include <glm/vec2.hpp>

#include "engine/input/input.h"

union SDL_Event;

namespace kb {

/// The mouse's finger. Real fingers have ids from 0 up.
inline constexpr FingerId kMouseFinger = -1;

/// SDL gives the mouse's place in points, and a finger's as a fraction of the window.
struct WindowMetrics {
  glm::ivec2 pixels;
  glm::ivec2 points;
};

/// Reports the event to `input` if it is about a finger, the mouse, a key or the accelerometer.
void TranslateInput(const SDL_Event& event, const WindowMetrics& window, Input& input);

}  // namespace kb
