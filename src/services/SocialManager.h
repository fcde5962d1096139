#pragma once

#include "framework/util/Singleton.h"

/// Starts the social platform's service and tells it that the app is in use.
class SocialManager : public SingletonDontDestroy<SocialManager> {
private:
  void OnCreate() override;

  void InstantiateSocial();
  void InitCallback();
  /// Stops and restarts time regardless of slow motion and the pause lock.
  void OnHideGame(bool isGameShown);
};
