#pragma once

#include "data/records/BasePrefs.h"
#include "data/records/Repair.h"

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

  /// The settings write 0 or 1 and start at 0.5, so both stay within 0 and 1.
  void OnLoad() override {
    Repair::Member("AudioPrefs", "music", music, 0.0f, 1.0f);
    Repair::Member("AudioPrefs", "sound", sound, 0.0f, 1.0f);
  }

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
