/*
 * Plays the knock-out sound as soon as the banner opens.
 */
#include "duel/screens/PopupRagdollKO.h"

#include "services/AudioManager.h"

void PopupRagdollKO::Init() {
  BasePopup::Init();
  AudioManager::Instance().PLayAudio_KO();
}
