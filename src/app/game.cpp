/*
 * Builds the world with its systems and content, then turns the platform's calls into steps of
 * that world. The constructor only prepares; `Launch` opens the first scene, and `Frame` and
 * `Draw` advance and show it. One state value guards `Launch`, `Pause`, `Resume` and `Quit`, so a
 * call that doesn't fit the present state returns at once.
 */
#include "app/game.h"

#include "content/content.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/render/renderer.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"
#include "platform/memory.h"
#include "platform/stand_ins/stand_ins.h"

namespace kb {
namespace {

constexpr int kFirstScene = 0;

}  // namespace

Game::Game(const GameOptions& options)
    : screenSize(options.screenSize),
      world(std::make_unique<World>(WorldOptions{.seed = options.seed, .utcAtLaunch = options.utcAtLaunch})) {
  world->Add<Prefs>(options.dataFolder);
  world->Add<Device>(KERBSIDE_VERSION);
  world->Add<Input>();
  world->Add<Interface>().SetScreenSize(screenSize);
  world->Add<Physics>();
  world->Add<Physics2D>();
  world->Add<Audio>(options.audio ? AudioOutput::kDevice : AudioOutput::kSilent);
  AddStandIns(*world, options.dataFolder, options.opensLinks);
  RegisterContent(*world);
  // Connected before the first scene is opened, so that load triggers it too.
  world->sceneLoaded.Connect([](const std::string&) { ReturnFreeMemory(); });
}

Game::~Game() = default;

void Game::Launch() {
  // Also true after a quit, so an ended game can't be launched again.
  if (Launched()) return;
  state = State::kRunning;
  world->LoadScene(kFirstScene);
  world->Settle();
  world->Resume();
  log::Debug("Launched");
}

void Game::Frame(Seconds realTime) { world->Frame(realTime); }

void Game::Draw() { GetRenderer().Draw(*world, Service<Interface>().Paint(), screenSize); }

void Game::Resize(glm::ivec2 pixels) {
  // Neither side falls below 1 pixel: 0 x 600 becomes 1 x 600.
  screenSize = glm::max(pixels, 1);
  Service<Interface>().SetScreenSize(screenSize);
}

void Game::Pause() {
  if (state != State::kRunning) return;
  state = State::kPaused;
  Service<Input>().ReleaseAll();
  Service<Audio>().SetSuspended(true);
  world->Pause();
  Service<Prefs>().Commit();
  log::Debug("Paused");
}

void Game::Resume() {
  if (state != State::kPaused) return;
  state = State::kRunning;
  Service<Audio>().SetSuspended(false);
  world->Resume();
  log::Debug("Resumed");
}

void Game::Quit() {
  if (state == State::kEnded) return;
  // Returns at once unless the game is running, so a quit before the launch goes straight to the
  // ended state.
  Pause();
  state = State::kEnded;
  world->Quit();
  // `Pause` may have committed already; this stores what changed during `world->Quit()`.
  Service<Prefs>().Commit();
  log::Debug("Quit");
}

Renderer& Game::GetRenderer() {
  if (!renderer) renderer = std::make_unique<Renderer>();
  return *renderer;
}

}  // namespace kb
