/*
 * Runs the game in frames of one fixed length, so its time moves only when a script lets it.
 * Launch, Step and StepUntil all go through Frame, which also turns the game's wish to quit into
 * `ended`. While the game is suspended, Step moves only the calendar.
 */
#include "driver.h"

#include "arguments.h"
#include "engine/render/renderer.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"
#include "platform/stand_ins/conditions.h"

namespace kb::playtest {

Driver::Driver(const GameOptions& options) : game(options) {
  Conditions().ads = AdSupply::kAuto;
  Service<Prefs>().keyRead.Connect([this](std::string_view key) {
    // Looking first spares building a string for a key that is already noted.
    if (!keysRead.contains(key)) keysRead.emplace(key);
  });
}

void Driver::Launch() {
  if (game.Launched()) return;
  game.Launch();
  // Connected after the launch, so only a scene loaded from here on sets the flag.
  GetWorld().sceneLoaded.Connect([this](const std::string&) { splashHasRun = true; });
  Frame();
}

void Driver::Suspend() { game.Pause(); }

void Driver::Resume() {
  if (ended) Fail("the game has quit");
  game.Resume();
}

void Driver::Quit() {
  ended = true;
  game.Quit();
}

void Driver::RequireRunning() const {
  if (ended) Fail("the game has quit");
  if (game.Paused()) Fail("the game is suspended");
}

void Driver::Step(long frames) {
  if (game.Paused()) {
    GetWorld().SkipCalendar(static_cast<double>(frames) / kFramesPerSecond);
    return;
  }
  for (long i = 0; i < frames && !ended; ++i) Frame();
}

bool Driver::StepUntil(const std::function<bool()>& holds, long frames) {
  // The condition is tested before the first frame and after each one, so one that already holds
  // costs no time.
  for (long i = 0; !holds(); ++i) {
    if (i == frames) return false;
    RequireRunning();
    Frame();
  }
  return true;
}

Renderer& Driver::Draw() {
  if (!window) window = std::make_unique<Window>(Window::Kind::kOffscreen, game.ScreenSize());
  game.Draw();
  game.GetRenderer().Finish();
  return game.GetRenderer();
}

void Driver::Frame() {
  game.Frame(1.0f / kFramesPerSecond);
  Device& device = Service<Device>();
  // The request must be cancelled before it is read below, or the game would end in spite of the
  // setting.
  if (!honoursQuit) device.CancelQuit();
  if (device.QuitRequested()) Quit();
}

}  // namespace kb::playtest
