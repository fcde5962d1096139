/*
 * Hangs one child object per manager under the start scene's root, named after the manager's type.
 * Two of them also get a setting here: the testing flag from the engine's configuration, and the
 * app-open units from the platform's advert account.
 */
#include "content/scenes/Managers.h"

#include "content/sounds/Sounds.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "platform/AdAccount.h"
#include "services/AnalyticsManager.h"
#include "services/AppOpenAdManager.h"
#include "services/GameManager.h"
#include "services/NotificationManager.h"
#include "services/SocialManager.h"

namespace content {
namespace {

template <class Manager>
Manager& Place(SceneObject& root) {
  // `template` is required because the expression before it depends on `Manager`.
  return SceneObject::Create(TypeName<Manager>(), root.transform()).template Add<Manager>();
}

}  // namespace

void PlaceManagers(SceneObject& root) {
  // Loading the save brings the clock, the tables and the advert manager into being.
  Place<DataManager>(root);
  Place<GameManager>(root).isTesting = Engine::Config().isTesting;
  Place<AnalyticsManager>(root);
  Place<AppOpenAdManager>(root).appOpenAdsIDs = Service<platform::AdAccount>().appOpenUnits;
  Place<NotificationManager>(root);
  Place<SocialManager>(root);
  BuildAudioManager(SceneObject::Create("AudioManager", root.transform()));
}

}  // namespace content
