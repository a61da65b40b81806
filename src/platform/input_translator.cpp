#include "platform/input_translator.h"

#include <SDL.h>

namespace kb {
namespace {

Vec2 MousePosition(int x, int y, const WindowMetrics& window) {
  return Vec2(x, window.points.y - y) * Vec2(window.pixels) / Vec2(window.points);
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event, const WindowMetrics& window, Input& input) {
  // SDL echoes the first real finger as a mouse.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = MousePosition(event.x, event.y, window);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input.TouchDown(kMouseFinger, position);
  } else {
    input.TouchUp(kMouseFinger, position);
  }
}

void TranslateFinger(const SDL_TouchFingerEvent& event, const WindowMetrics& window, Input& input) {
  // On a phone SDL also echoes the mouse as a finger.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(window.pixels);
  if (event.type == SDL_FINGERDOWN) {
    input.TouchDown(event.fingerId, position);
  } else if (event.type == SDL_FINGERMOTION) {
    input.TouchMove(event.fingerId, position);
  } else {
    input.TouchUp(event.fingerId, position);
  }
}

/// Keys are named by their place, so W, A, S and D lie together on a keyboard of any language.
void TranslateKey(const SDL_KeyboardEvent& event, Input& input) {
  const std::string_view name = SDL_GetScancodeName(event.keysym.scancode);
  if (name.empty()) return;
  if (event.type == SDL_KEYDOWN) {
    input.KeyDown(name);
  } else {
    input.KeyUp(name);
  }
}

/// The accelerometer's axes are fixed to the device, and it reads the push that holds the device
/// up. The game wants gravity's pull towards the right of the picture.
float SidewaysTilt(const SDL_SensorEvent& event) {
  const Vec2 pull = -Vec2(event.data[0], event.data[1]) / SDL_STANDARD_GRAVITY;
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE:
      return -pull.y;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return pull.y;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return -pull.x;
    default:
      return pull.x;
  }
}

}  // namespace

void TranslateInput(const SDL_Event& event, const WindowMetrics& window, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateMouseButton(event.button, window, input);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.MouseMove({event.motion.xrel, -event.motion.yrel});
      input.TouchMove(kMouseFinger, MousePosition(event.motion.x, event.motion.y, window));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger, window, input);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key, input);
      break;
    case SDL_SENSORUPDATE:  // The accelerometer is the only sensor that is ever opened.
      input.SetSensorTilt(SidewaysTilt(event.sensor));
      break;
    default:
      break;
  }
}

}  // namespace kb
