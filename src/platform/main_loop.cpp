/*
 * Each turn of the loop drains SDL's events, applies the device's wishes for cursor and screen,
 * then plays a frame or idles. Window events set the flags for focus and minimising, from which
 * the paused state follows; other events become input only while the game is not paused. The pacer
 * starts afresh after launching and after a pause, so that neither counts as missed frames. The
 * application is told to quit once the loop has ended.
 */
#include "platform/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/services/device.h"
#include "platform/frame_pacer.h"
#include "platform/input_translator.h"
#include "platform/quit_signals.h"

namespace kb {
namespace {

/// How often a paused game wakes to look for events and signals.
constexpr std::chrono::milliseconds kPausedPollTime{50};

FramePacer::TimePoint Now() { return std::chrono::steady_clock::now(); }

/// Makes the accelerometer, if there is one, send events for as long as this lives.
class Accelerometer {
 public:
  Accelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      // The first accelerometer that opens is enough. Its handle is not kept, because the
      // destructor ends the whole subsystem.
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
  }
  // A copy would end the subsystem a second time.
  Accelerometer(const Accelerometer&) = delete;
  Accelerometer& operator=(const Accelerometer&) = delete;
  ~Accelerometer() { SDL_QuitSubSystem(SDL_INIT_SENSOR); }  // Closes the sensor too.
};

class MainLoop {
 public:
  // The services are looked up once, so the world that holds them must exist by now and outlive
  // `Run`.
  MainLoop(Window& window, Application& application)
      : window(window), application(application), input(Service<Input>()), device(Service<Device>()) {}

  void Run() {
    // The size is told before launching, so that the first scene can already rely on it.
    application.Resize(window.Size());
    application.Launch();
    pacer = FramePacer(Now());
    // These are tested between turns: a close noted by `HandleEvents` still lets that turn finish.
    while (!closed && !QuitSignalled() && !device.QuitRequested()) {
      HandleEvents();
      window.ShowCursor(device.cursorVisible);
      window.KeepScreenAwake(device.keepScreenAwake && !paused);
      if (paused) {
        Idle();
      } else {
        PlayFrame();
      }
    }
    application.Quit();
  }

 private:
  void HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        closed = true;
      } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window);
      } else if (!paused) {
        TranslateInput(event, {window.Size(), window.SizeInPoints()}, input);
      }
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        lostFocus = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        application.Resize(window.Size());
        pictureIsStale = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        pictureIsStale = true;
        break;
      default:
        break;
    }
    // Either flag is enough to pause, so a window that regains focus while minimised stays paused.
    SetPaused(lostFocus || minimised);
  }

  void SetPaused(bool pause) {
    // Many window events change neither flag. Returning here makes `Pause` and `Resume` strictly
    // alternate.
    if (pause == paused) return;
    paused = pause;
    if (paused) {
      application.Pause();
    } else {
      application.Resume();
      // With the old due time, the whole pause would count as missed beats, and the first frame
      // would be stretched to the pacer's limit.
      pacer = FramePacer(Now());
    }
  }

  void PlayFrame() {
    const std::chrono::duration<float> elapsed = pacer.StartFrame(Now(), device.targetFrameRate);
    application.Frame(elapsed.count());
    Draw();
    // If the frame overran, the due time has passed and this returns at once.
    std::this_thread::sleep_until(pacer.NextFrameDue());
  }

  /// A paused game runs no frames, but its window may still be uncovered or resized.
  void Idle() {
    // While minimised, the stale mark is left set, so the picture is drawn once the window is
    // back.
    if (pictureIsStale && !minimised) Draw();
    std::this_thread::sleep_for(kPausedPollTime);
  }

  void Draw() {
    application.Draw();
    window.Present();
    pictureIsStale = false;
  }

  Window& window;
  Application& application;
  Input& input;
  Device& device;
  Accelerometer accelerometer;
  // Only a first value: `Run` replaces it once launching is over.
  FramePacer pacer{Now()};

  // Only a loss of focus pauses: with no window manager, a window may never be given it at all.
  bool lostFocus = false;
  bool minimised = false;
  bool paused = false;
  bool closed = false;
  bool pictureIsStale = false;
};

}  // namespace

void RunMainLoop(Window& window, Application& application) { MainLoop(window, application).Run(); }

}  // namespace kb
