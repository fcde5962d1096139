/*
 * Puts the game together in a fixed order: folder lock, engine, data check, services, content and,
 * in Start, the first scene.
 */
#include "app/Game.h"

#include "content/Content.h"
#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "data/keys/SceneKeys.h"
#include "engine/core/Scenes.h"
#include "platform/local/LocalServices.h"

namespace app {

Game::Game(const Options& options)
    : folderLock(options.engine.dataFolder), engine(options.engine), mode(options.mode) {
  // Throwing here destroys the members built so far in reverse order, so the engine is gone before
  // the lock is released.
  if (const auto missing = DataConnector::FindMissingData()) {
    throw std::runtime_error(*missing);
  }
  platform::LocalServiceOptions services{.servicesFile = options.servicesFile};
  if (mode) {
    services.remoteOverrides["ab_testing_ragdoll_vs_spider"] = static_cast<int>(*mode);
  }
  platform::InstallLocalServices(services);
  content::RegisterAll();
}

void Game::Start() {
  Scenes::Load(SceneKeys::FirstScene);
  // A frame of no length and without a picture, run before the mode is written below.
  RunFrame(0, false);
  if (mode) {
    // The remote values may be read late, or never.
    DataManager::Instance().RemotePrefs().ab_testing_ragdoll_vs_spider = static_cast<int>(*mode);
  }
}

}  // namespace app
