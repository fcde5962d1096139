#pragma once

#include <string>

#include "actors/anim/MixerAnimator.h"

/// Sits on what ties a captive up. When that is switched off, the captive's model goes on to another clip.
class Bonds : public Behaviour {
public:
  Ref<MixerAnimator> model;
  std::string freedClip = "freed";

private:
  void OnDeactivate() override {
    if (!object().IsActiveSelf()) {
      model->SetAnimation(freedClip, 1);
    }
  }
};
