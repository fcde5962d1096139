#include "app/Game.h"

#include "content/Content.h"
#include "data/DataConnector.h"
#include "data/keys/SceneKeys.h"
#include "engine/core/Scenes.h"
#include "platform/local/LocalServices.h"

namespace app {

Game::Game(const Options& options) : engine(options.engine) {
  if (const auto missing = DataConnector::FindMissingData()) {
    throw std::runtime_error(*missing);
  }
  platform::LocalServiceOptions services{.servicesFile = options.servicesFile};
  if (options.mode) {
    services.remoteOverrides["ab_testing_ragdoll_vs_spider"] = options.mode == Mode::Spider ? 1 : 0;
  }
  platform::InstallLocalServices(services);
  content::RegisterAll();
  // The scene comes up at the end of the first frame.
  Scenes::Load(SceneKeys::FirstScene);
}

}  // namespace app
