#include "engine/scene/world.h"

#include <cxxabi.h>

#include <cstdlib>
#include <ctime>

#include "engine/log/log.h"
#include "engine/scene/scene_load.h"

namespace kb {
namespace {

/// A frame that took longer counts as this long: the game slows down instead of catching up for ever.
constexpr Seconds kLongestFrame = 0.1f;
/// Keeps rounding from giving one frame no physics step and the next one two.
constexpr double kStepTolerance = 1e-5;
// A shorter physics step would spend each frame on physics, and one of no length would never catch up.
constexpr Seconds kShortestStep = 0.005f;

World* current = nullptr;

DateTime SystemNow() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

}  // namespace

FrameTime& Time() { return World::Current().time; }
DateTime UtcNow() { return World::Current().UtcNow(); }
DateTime LocalNow() { return World::Current().LocalNow(); }
System* FindSystem(std::type_index type) { return current ? current->FindSystem(type) : nullptr; }
void CountSkippedStep() { ++World::Current().skippedSteps; }

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kOwnNamespace = "kb::";
  if (name.starts_with(kOwnNamespace)) name.erase(0, kOwnNamespace.size());
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
    name.erase(at, 1);
    name[at] = '.';
  }
  return name;
}

void ReportEmptyHandle(const Referent* caller) {
  if (caller) {
    log::Error("An empty handle cut short a call into {}", FullTypeName(typeid(*caller)));
  } else {
    log::Error("An empty handle cut short a call");
  }
  CountSkippedStep();
}

World::World(WorldOptions worldOptions) : random(worldOptions.seed), options(worldOptions) {
  assert(!current && "there is one world at a time");
  current = this;
}

World::~World() {
  load.reset();
  while (!objects.empty()) {
    for (Object* root : Roots()) root->Destroy();
    DestroyDoomed();
  }
  resources = {};
  while (!systems.empty()) {
    const std::unique_ptr<System> last = std::move(systems.back().second);
    systems.pop_back();
  }
  current = nullptr;
}

World& World::Current() {
  assert(current && "no world is running");
  return *current;
}

System* World::FindSystem(std::type_index type) const {
  for (const auto& [itsType, system] : systems) {
    if (itsType == type) return system.get();
  }
  return nullptr;
}

DateTime World::UtcNow() const {
  if (!options.utcAtLaunch) return SystemNow();
  constexpr double kRounding = 1e-3;
  return *options.utcAtLaunch +
         std::chrono::seconds(static_cast<int64_t>(time.realNow + skippedSeconds + kRounding));
}

// An injected clock has no time zone: the run must not depend on the machine's.
DateTime World::LocalNow() const {
  const DateTime utc = UtcNow();
  if (options.utcAtLaunch) return utc;
  const std::time_t since1970 = utc.time_since_epoch().count();
  std::tm local{};
  localtime_r(&since1970, &local);
  return utc + std::chrono::seconds(local.tm_gmtoff);
}

void World::Frame(Seconds realSeconds) {
  ++time.frame;
  time.realDelta = std::min(realSeconds, kLongestFrame);
  time.delta = time.realDelta * time.scale;
  time.realNow += realSeconds;
  time.now += time.delta;

  RunFirstFrames();
  for (const auto& entry : systems) entry.second->BeginFrame();
  RunPhysics(time.delta);
  CallEach(frameCallers, &Component::OnFrame);
  scheduler.RunAfterFrame();
  CallEach(afterFrameCallers, &Component::OnAfterFrame);

  scheduler.Sweep([](const Component&) { return false; });
  if (load && load->framesLeft > 0) --load->framesLeft;
  Settle();
  for (const auto& entry : systems) entry.second->EndFrame();
}

void World::RunPhysics(Seconds gameSeconds) {
  // Each step is as long as was last asked, so that what runs in it reads the length that it covers.
  const auto nextStep = [this] {
    const Seconds asked = time.fixedDelta;
    return time.fixedDelta = asked >= kShortestStep ? std::min(asked, kLongestFrame) : kShortestStep;
  };
  unsimulated += gameSeconds;
  for (Seconds step = nextStep(); unsimulated >= step - kStepTolerance; step = nextStep()) {
    time.delta = step;
    CallEach(stepCallers, &Component::OnPhysicsStep);
    for (const auto& entry : systems) entry.second->StepPhysics(step);
    scheduler.RunAfterPhysicsStep();
    unsimulated -= step;
  }
  time.delta = gameSeconds;
  const float blend = Clamp01(static_cast<float>(unsimulated / time.fixedDelta));
  for (const auto& entry : systems) entry.second->FinishPhysics(blend);
}

// Handlers add components as these loops run, so they go by index.

void World::RunFirstFrames() {
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component& component = *unstarted[i];
    if (component.live && !std::exchange(component.started, true))
      Contained(&component, [&] { component.OnFirstFrame(); });
  }
  unstarted.clear();
}

void World::CallEach(const std::vector<Component*>& list, void (Component::*call)()) {
  RunFirstFrames();
  for (size_t i = 0; i < list.size(); ++i) {
    Component& component = *list[i];
    if (component.live && component.started) Contained(&component, [&] { (component.*call)(); });
  }
}

void World::Tell(void (Component::*call)()) {
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.created && component.Owner().Active()) Contained(&component, [&] { (component.*call)(); });
  }
}

void World::Pause() { Tell(&Component::OnPause); }
void World::Resume() { Tell(&Component::OnResume); }
void World::Quit() { Tell(&Component::OnQuit); }

}  // namespace kb
