/*
 * Keeps the registered scene builders and at most one pending change. Both kinds of load only
 * record a request, so the current scene stays intact until ApplyChange clears the world and runs
 * the builder.
 */
#include "engine/core/Scenes.h"

#include <map>

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Director {
  std::map<std::string, World::Build, std::less<>> scenes;
  std::string current;
  std::shared_ptr<SceneLoad> pending;
  int64_t earliestFrame = 0;
  bool isDirect = false;
};

std::shared_ptr<SceneLoad> Request(std::string_view name, bool isDirect) {
  Director& director = Use<Director>();
  const auto load = std::make_shared<SceneLoad>(std::string(name));
  // For an unknown name the returned load never becomes done, and a pending one stays in place.
  if (!director.scenes.contains(name)) {
    Log::Error("There is no scene \"{}\"", name);
  } else if (isDirect || !director.pending || !director.isDirect) {
    // A direct load replaces whatever is pending; an asynchronous one replaces only another
    // asynchronous one. The load that loses keeps `isDone` false.
    director.pending = load;
    director.isDirect = isDirect;
    // Requested in frame 10, a direct load may apply from frame 10 on, an asynchronous one from
    // frame 11.
    director.earliestFrame = Time::Frame() + (isDirect ? 0 : 1);
  }
  return load;
}

}  // namespace

void Scenes::Add(std::string_view name, std::function<void(SceneObject&)> build) {
  Use<Director>().scenes[std::string(name)] = std::move(build);
}

void Scenes::Load(std::string_view name) {
  Request(name, true);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  return Request(name, false);
}

const std::string& Scenes::Current() {
  return Use<Director>().current;
}

bool Scenes::IsLeaving() {
  const Director& director = Use<Director>();
  return director.pending && director.isDirect;
}

void Scenes::ApplyChange() {
  Director& director = Use<Director>();
  if (!director.pending || !director.pending->allowActivation || Time::Frame() < director.earliestFrame) {
    return;
  }
  // Emptied before building, so a load requested by the builder stays pending instead of being
  // wiped.
  const auto load = std::exchange(director.pending, nullptr);
  Use<World>().ClearScene();
  director.current = load->name;
  Guarded(load->name.c_str(), [&] { Use<World>().BuildRoots(director.scenes.at(load->name)); });
  load->isDone = true;
}

}  // namespace engine
