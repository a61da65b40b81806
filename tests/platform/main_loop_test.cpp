/*
 * Runs the real main loop against an application that writes down each call, then compares the
 * list with the expected order. Hooks on those calls post SDL events or ask to quit, which is how
 * a test steers a loop that does not return until the game ends. Every test must therefore arrange
 * an ending, or it hangs.
 */
#include "platform/main_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"

namespace kb {
namespace {

using testing::ElementsAre;

// SDL copies the event into its queue, so the address of a parameter is good enough.
void Post(SDL_Event event) { SDL_PushEvent(&event); }
void PostWindowEvent(Uint8 what) { Post({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

/// Notes what the loop asks of it, and lets a test answer each call.
class NotedApplication : public Application {
 public:
  std::vector<std::string> calls;
  std::map<std::string, std::function<void()>> after;

  void Launch() override { Note("launch"); }
  void Frame(Seconds) override { Note("frame"); }
  void Draw() override {}
  void Resize(glm::ivec2) override {}
  void Pause() override { Note("pause"); }
  void Resume() override { Note("resume"); }
  void Quit() override { Note("quit"); }

 private:
  // The call is recorded before its hook runs. The lookup with contains keeps calls without a hook
  // from adding an empty function to the map, which would throw when called.
  void Note(const std::string& call) {
    calls.push_back(call);
    if (after.contains(call)) after[call]();
  }
};

class MainLoopTest : public testing::Test {
 protected:
  Window window{Window::Kind::kOffscreen, {64, 64}};
  World world;
  Input& input = world.Add<Input>();
  Device& device = world.Add<Device>();
  NotedApplication application;
};

// All three events are queued during launch, so the loop meets them before its first frame.
// Gaining focus while minimised must not resume the game, and the quit must be heard while it is
// paused.
TEST_F(MainLoopTest, AMinimisedGameRunsNoFramesAndCanStillBeClosed) {
  application.after["launch"] = [] {
    PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PostWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Post({.type = SDL_QUIT});
  };
  RunMainLoop(window, application);
  EXPECT_THAT(application.calls, ElementsAre("launch", "pause", "quit"));
}

TEST_F(MainLoopTest, RestoringResumesAndTheGameCanEndItself) {
  application.after["launch"] = [] { PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED); };
  application.after["pause"] = [] { PostWindowEvent(SDL_WINDOWEVENT_RESTORED); };
  // The request is made during the first frame, and the list shows that no second frame follows.
  application.after["frame"] = [this] { device.RequestQuit(); };
  RunMainLoop(window, application);
  EXPECT_THAT(application.calls, ElementsAre("launch", "pause", "resume", "frame", "quit"));
}

}  // namespace
}  // namespace kb
