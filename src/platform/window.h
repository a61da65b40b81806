// The surface the game draws on.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace kb {

/// A window with an OpenGL ES 3.0 context, current on the thread that made it. There is one at a
/// time, and it must outlive everything that has drawn into it.
class Window {
 public:
  enum class Kind {
    kVisible,    ///< On the desktop, and resizable.
    kOffscreen,  ///< For tools: needs no display.
  };

  /// Throws std::runtime_error, with one line for the player, if there is no usable display or no
  /// OpenGL ES 3.0.
  Window(Kind kind, glm::ivec2 size, const std::string& title = "Kerbside");
  ~Window();

  /// The drawing surface in pixels.
  glm::ivec2 Size() const;
  /// The window in the desktop's own units, which are larger than pixels on a dense display.
  glm::ivec2 SizeInPoints() const;

  /// Shows what has been drawn.
  void Present();

  void KeepScreenAwake(bool awake);
  void ShowCursor(bool shown);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles;
};

}  // namespace kb
