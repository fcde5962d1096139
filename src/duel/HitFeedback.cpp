/*
 * Plays at once and keeps no state: the sound first, then the buzz and a shake event whose
 * strength the caller sets.
 */
#include "duel/HitFeedback.h"

#include "framework/events/GameEvents.h"
#include "services/AudioManager.h"
#include "services/Haptics.h"

void PlayHitFeedback(float shakeIntensity) {
  AudioManager::Instance().PLayAudio_AttackEnemy();
  PlayHitTremor(shakeIntensity);
}

void PlayHitTremor(float shakeIntensity) {
  VibrateIfOn(500);
  Server::Get<OnShakeCamera>().Dispatch(shakeIntensity, 0.1f);
}
