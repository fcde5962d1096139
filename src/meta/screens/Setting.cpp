/*
 * Copies the stored audio preferences into two switch pictures, and on a tap stores the flipped
 * value before redrawing its picture.
 */
#include "meta/screens/Setting.h"

#include "data/DataManager.h"
#include "services/AudioManager.h"

void Setting::OnFirstFrame() {
  const AudioPrefs& prefs = DataManager::Instance().AudioPrefs();
  swapSpriteSound->ChangeSprite(prefs.sound > 0);
  swapSpriteVibration->ChangeSprite(prefs.vibration);
}

void Setting::ButtonSound() {
  AudioPrefs& prefs = DataManager::Instance().AudioPrefs();
  // Any level above 0 counts as on, so a tap at 1 stores 0, and the next one stores 1.
  const bool turnsOn = !(prefs.sound > 0);
  prefs.SetSound(turnsOn ? 1 : 0);
  swapSpriteSound->ChangeSprite(turnsOn);
  if (turnsOn) {
    AudioManager::Instance().PlayMusic();
  } else {
    AudioManager::Instance().StopMusic();
  }
}

void Setting::ButtonVibration() {
  AudioPrefs& prefs = DataManager::Instance().AudioPrefs();
  prefs.SetVibration(!prefs.vibration);
  swapSpriteVibration->ChangeSprite(prefs.vibration);
}
