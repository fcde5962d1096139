/*
 * Holds the running engine's services and drives each frame through them. Keep files every service
 * it is given, and lists those that are systems a second time, so that RunSystems can call their
 * hooks in the order in which they came. A frame begins the systems, runs the main thread's due
 * work, advances the game unless it is paused, and then lays out, draws if asked and collects the
 * dead.
 */
#include "engine/core/Engine.h"

#include "engine/core/Clock.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routines.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/input/Keys.h"
#include "engine/input/Touch.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

struct Kept {
  std::shared_ptr<void> value;
  System* system;
  void** slot;
};

bool isEngineRunning = false;
std::vector<Kept> kept;
std::vector<System*> systems;

template <class... Args>
void RunSystems(void (System::*hook)(Args...), Args... args) {
  // By index, since a hook may bring another system into being.
  for (size_t i = 0; i < systems.size(); ++i) {
    // Refers to the system itself, not to its place in the vector, so it stays valid when a hook
    // makes the vector grow.
    System& system = *systems[i];
    Guarded(typeid(system).name(), [&] { (system.*hook)(args...); });
  }
}

}  // namespace

void detail::Keep(std::shared_ptr<void> value, System* system, void** slot) {
  if (!isEngineRunning) {
    throw std::logic_error("No engine is running");
  }
  kept.push_back({std::move(value), system, slot});
  if (system) {
    systems.push_back(system);
  }
}

void detail::ThrowMissingService(const std::type_info& type) {
  throw std::logic_error("Nothing provides " + ShortName(type));
}

Engine::Engine(EngineConfig config) {
  // Set before the first Provide, since Keep refuses services while no engine runs.
  if (std::exchange(isEngineRunning, true)) {
    throw std::logic_error("Another engine is still running");
  }
  MainThread::Open();
  if (config.simulatedStart) {
    Provide<Clock, SimulatedClock>(*config.simulatedStart);
  } else {
    Provide<Clock, DeviceClock>();
  }
  Provide<Settings>(config.dataFolder);
  Provide<Screen>(config.screenWidth, config.screenHeight);
  // Moved only after the calls above have read its fields.
  Provide<EngineConfig>(std::move(config));
  Provide<World>();
}

Engine::~Engine() {
  // The world is cleared while the services are still in place, and these then go newest first.
  Use<World>().ClearAll();
  MainThread::Close();
  systems.clear();
  while (!kept.empty()) {
    // Off the list before it is destroyed at the end of the round, so a destructor that adds a
    // service only lengthens the loop.
    const Kept last = std::move(kept.back());
    kept.pop_back();
    *last.slot = nullptr;
  }
  // Again, since a destructor above may have added a system.
  systems.clear();
  isEngineRunning = false;
}

const EngineConfig& Engine::Config() {
  return Service<EngineConfig>();
}

void Engine::RunFrame(float realDelta, bool draw) {
  const Lifecycle& lifecycle = Use<Lifecycle>();
  if (lifecycle.HasQuit()) {
    return;
  }
  // The scene that the last frame asked for comes in here, not as that frame ends: then a picture taken
  // between frames shows the scene that was drawn last, never one that has not had its first frame.
  if (!lifecycle.IsPaused()) {
    Scenes::ApplyChange();
  }
  RunSystems(&System::BeginFrame, realDelta);
  MainThread::RunDue(realDelta);
  // Read after the hooks and the due work, which may change it, then held so that the rest of the
  // frame agrees.
  const bool isPlaying = !lifecycle.IsPaused();
  if (isPlaying) {
    Time::BeginFrame(realDelta);
  }
  Use<Keys>().BeginFrame();
  Use<Touch>().Deliver();
  if (isPlaying) {
    AdvanceGame();
  }
  RunSystems(&System::Layout);
  if (draw) {
    RunSystems(&System::Draw);
  }
  if (isPlaying) {
    Use<Routines>().Resume(Routines::Moment::EndOfFrame);
  }
  Use<World>().CollectDead();
}

void Engine::AdvanceGame() {
  World& world = Use<World>();
  world.RunFirstFrames();
  // Runs as many steps as Time hands out, perhaps none in a short frame.
  while (Time::NextStep()) {
    world.RunSteps();
    RunSystems(&System::Step);
  }
  RunSystems(&System::AfterSteps);
  world.RunFrames();
  Use<Routines>().Resume(Routines::Moment::Frame);
  Use<Tweens>().Advance();
  RunSystems(&System::Animate);
  world.RunLateFrames();
  RunSystems(&System::UpdateCameras);
}

void Engine::Draw() {
  RunSystems(&System::Layout);
  RunSystems(&System::Draw);
}

size_t Engine::ObjectCount() {
  return Use<World>().ObjectCount();
}

}  // namespace engine
