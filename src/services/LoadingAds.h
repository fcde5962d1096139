#pragma once

#include "framework/Prelude.h"

/// Shows a video mark while `OnVideoLoaded` last said that a video is ready, and a loading mark otherwise.
class LoadingAds : public Behaviour {
public:
  Ref<SceneObject> objVideo;
  Ref<SceneObject> objLoading;

private:
  void OnActivate() override;
  void OnDeactivate() override;

  void UpdateUI(bool isLoaded);
};
