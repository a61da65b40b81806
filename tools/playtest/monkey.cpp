// A player with no plan, who finds the faults that no script thought of.

#include <algorithm>
#include <array>

#include "commands.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace kb::playtest {
namespace {

constexpr std::array kKeys{"W", "S", "A", "D", "Space", "Left Shift", "Q", "E", "H", "P", "Escape"};
constexpr std::array kDrivingKeys{"A", "D", "Space", "Left Shift", "H"};
constexpr int kMostTurns = 8;
constexpr int kPatience = 1500;           ///< Moves on one screen, by when it has tried everything there.
constexpr float kChanceOfAiming = 0.85f;  ///< At a control, and not just anywhere.
constexpr int kLongestHoldFrames = kFramesPerSecond;
constexpr int kLongestWaitFrames = 2 * kFramesPerSecond;
constexpr int kLongestAbsenceFrames = 3600 * kFramesPerSecond;

/// While it lives, it notes the scenes that open and keeps the game from quitting.
class Monkey : public Referent {
 public:
  explicit Monkey(Rig& rig) : driver(rig.driver), hands(rig.hands), chance(rig.monkeyChance) {
    driver.honoursQuit = false;
    Visit(driver.GetWorld().SceneName());
    driver.GetWorld().sceneLoaded.Connect(*this, [this](const std::string& scene) { Visit(scene); });
  }
  ~Monkey() override { driver.honoursQuit = true; }

  void Act() {
    // A move is as likely as it is frequent here.
    static constexpr std::array kMoves{&Monkey::Tap,  &Monkey::Tap,   &Monkey::Tap,  &Monkey::Tap,
                                       &Monkey::Tap,  &Monkey::Hold,  &Monkey::Drag, &Monkey::Key,
                                       &Monkey::Wait, &Monkey::Drive, &Monkey::Leave};
    (this->*Pick(kMoves))();
    CheckNumbers();
    CheckWayOut();
  }

  /// In the order first seen.
  const std::vector<std::string>& Scenes() const { return scenes; }

 private:
  void Tap() { hands.Tap(Target()); }

  void Hold() {
    const Vec2 place = Target();
    hands.Tap(place, chance.Int(1, kLongestHoldFrames));
  }

  void Drag() {
    const Vec2 from = Target();
    hands.Drag(from, Anywhere());
  }

  void Key() {
    const char* key = Pick(kKeys);
    hands.TapKey(key, chance.Int(1, kLongestHoldFrames));
  }

  /// Long enough on the gas to reach things and hit them.
  void Drive() {
    hands.KeyDown("W");
    for (int turns = chance.Int(1, kMostTurns); turns > 0; --turns) {
      const char* key = Pick(kDrivingKeys);
      hands.TapKey(key, chance.Int(1, kLongestHoldFrames));
    }
    hands.KeyUp("W");
  }

  void Wait() { driver.Step(chance.Int(1, kLongestWaitFrames)); }

  void Leave() {
    driver.Suspend();
    driver.Step(chance.Int(1, kLongestAbsenceFrames));
    driver.Resume();
  }

  void CheckNumbers() const {
    const auto check = [](const Component* component) {
      const Object& object = component->Owner();
      if (!std::isfinite(glm::dot(object.Position(), object.Forward())))
        Fail("the pose of '{}' is not a number", object.name);
    };
    std::ranges::for_each(driver.GetWorld().Active<RigidBody>(), check);
    std::ranges::for_each(driver.GetWorld().Active<Camera>(), check);
  }

  void CheckWayOut() {
    std::string screen = driver.GetWorld().SceneName() + ":";
    for (const ControlInfo& control : Service<Interface>().TappableControls()) screen += " " + control.name;
    movesOnScreen = screen == lastScreen ? movesOnScreen + 1 : 0;
    if (movesOnScreen == kPatience) Fail("no way out of {}", screen);
    lastScreen = std::move(screen);
  }

  Vec2 Target() {
    const std::vector<ControlInfo> controls = Service<Interface>().TappableControls();
    return !controls.empty() && chance.Chance(kChanceOfAiming) ? Pick(controls).position : Anywhere();
  }

  Vec2 Anywhere() { return Vec2{chance.Value(), chance.Value()} * Vec2(driver.ScreenSize()); }

  template <class List>
  const List::value_type& Pick(const List& list) {
    return list[chance.Int(0, static_cast<int>(list.size()))];
  }

  void Visit(const std::string& scene) {
    if (std::ranges::count(scenes, scene) == 0) scenes.push_back(scene);
  }

  Driver& driver;
  Hands& hands;
  Random& chance;
  std::vector<std::string> scenes;
  std::string lastScreen;  ///< The scene's name and its controls'.
  int movesOnScreen = 0;
};

Json RunMonkey(Rig& rig, Arguments arguments) {
  const int moves = ToInt(arguments[0]);
  if (moves < 0) Fail("the number of moves is negative");
  rig.driver.RequireRunning();
  Monkey monkey(rig);
  for (int i = 0; i < moves; ++i) monkey.Act();
  return monkey.Scenes();
}

}  // namespace

std::vector<Command> MonkeyCommands() { return {{"monkey", "N", RunMonkey}}; }

}  // namespace kb::playtest
