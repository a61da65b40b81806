#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace kb {
namespace {

constexpr glm::ivec2 kSmallestWindow{320, 240};

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Finding no desktop, SDL would fall back on a driver whose windows nobody can see. Wayland is not
/// tried where it cannot work, because its library complains on the terminal.
void UseDesktopDriversOnly() {
#ifdef __LINUX__
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
#endif
}

/// Keeps SDL's video running for as long as it lives.
class Video {
 public:
  explicit Video(Window::Kind kind) {
    // Signals belong to the main loop, or to the tool.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Window::Kind::kOffscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      UseDesktopDriversOnly();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no usable display");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

void AskForOpenGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Cameras draw into canvases of their own.
}

}  // namespace

struct Window::Handles {
  explicit Handles(Kind kind) : video(kind) {}

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(Kind kind, glm::ivec2 size, const std::string& title)
    : handles(std::make_unique<Handles>(kind)) {
  const bool visible = kind == Kind::kVisible;
  AskForOpenGlEs3();
  const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  handles->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.x, size.y, flags | SDL_WINDOW_OPENGL));
  if (!handles->window) Fail("cannot open a window with OpenGL ES 3.0");
  handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
  if (!handles->context) Fail("OpenGL ES 3.0 is not available");

  if (visible) {
    SDL_SetWindowMinimumSize(handles->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // The main loop keeps its own beat, which waiting for the display's would disturb.
    SDL_GL_SetSwapInterval(0);
    // Keys are controls, not typing: no input method may take them.
    SDL_StopTextInput();
  }
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(handles->window.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 Window::SizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(handles->window.get(), &size.x, &size.y);
  return size;
}

void Window::Present() { SDL_GL_SwapWindow(handles->window.get()); }

void Window::ShowCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void Window::KeepScreenAwake(bool awake) {
  // SDL ignores a request for the state it is already in.
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace kb
