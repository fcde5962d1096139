#pragma once

#include "content/scenes/Managers.h"
#include "data/DataManager.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scenes.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"
#include "support/ServicesTest.h"

/// The long-lived managers as the start scene places them.
class ManagersTest : public ServicesTest {
protected:
  /// Wakes the managers and runs their first frame. Script the services before this.
  void Start() {
    Scenes::Add("Start", content::PlaceManagers);
    Scenes::Add("Empty", [](SceneObject&) {});
    Scenes::Load("Start");
    RunFrames(2);
  }

  /// The same, and waits until every service has answered.
  void StartAndSettle() {
    Start();
    RunSeconds(1);
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static AdMediationManager& Ads() { return AdMediationManager::Instance(); }
  static AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }
  static DataManager& Data() { return DataManager::Instance(); }
};
