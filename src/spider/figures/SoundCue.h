#pragma once

#include "services/AudioManager.h"

/// Plays an effect whenever its object is switched on.
class SoundCue : public Behaviour {
public:
  AudioManager::Clip clip;

private:
  void OnActivate() override { AudioManager::Instance().PlayEffect(clip); }
};
