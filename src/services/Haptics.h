#pragma once

#include "data/DataManager.h"
#include "framework/util/Vibration.h"

/// Vibrates unless the player has switched that off.
inline void VibrateIfOn(int64_t milliseconds) {
  if (DataManager::Instance().AudioPrefs().vibration) {
    Vibration::Vibrate(milliseconds);
  }
}
