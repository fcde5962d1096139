#pragma once

#include "data/records/BasePrefs.h"

/// The player's settings.
class AudioPrefs : public Tarvic::Framework::BasePrefs {
public:
  AudioPrefs() = default;
  AudioPrefs(float music, float sound, bool vibration, bool highFrameRateMode)
      : music(music), sound(sound), vibration(vibration), highFrameRateMode(highFrameRateMode) {}

  float music = 0.5f;
  float sound = 0.5f;  ///< Above 0, both effects and music are on.
  bool vibration = true;
  bool highFrameRateMode = true;

  void OnLoad() override {}

  void SetMusic(float value) { music = value; }
  void SetSound(float value) { sound = value; }
  void SetVibration(bool value) { vibration = value; }
  void SetHighFrameRateMode(bool value) { highFrameRateMode = value; }

  static void Members(auto& self, auto&& visit) {
    visit("music", self.music);
    visit("sound", self.sound);
    visit("vibration", self.vibration);
    visit("highFrameRateMode", self.highFrameRateMode);
  }
};
