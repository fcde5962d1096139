#pragma once

#include <string>

#include "framework/Prelude.h"

// What a lesson step shows. Positions are in world space.

struct HandTutData {
  bool showHand = false;  ///< Also whether the lifted target takes taps.
};

enum class HoleMaskType { Circle = 0, Retangle = 1 };

struct HoleMaskData {
  /// A spotlight at a fixed place.
  HoleMaskData(float x, float y, float scaleX, float scaleY, HoleMaskType type, float duration)
      : position_x(x),
        position_y(y),
        scale_x(scaleX),
        scale_y(scaleY),
        holeMaskType(type),
        duration(duration) {}
  /// One that follows `point`.
  HoleMaskData(Ref<Transform> point, float scaleX, float scaleY, HoleMaskType type, float duration)
      : scale_x(scaleX), scale_y(scaleY), holeMaskType(type), duration(duration), point(point) {}

  Vec2 Position() const { return point ? Vec2(point->Position()) : Vec2(position_x, position_y); }
  void SetPosition(Vec2 value) {
    position_x = value.x;
    position_y = value.y;
  }

  float position_x = 0;
  float position_y = 0;
  float scale_x;
  float scale_y;
  HoleMaskType holeMaskType;
  float duration;  ///< Seconds that the hole takes to close in.
  Ref<Transform> point;
};

struct TutorialContentData {
  std::string content;
  float position_x = 0;
  float position_y = 0;
};

struct TapContinueData {
  Callback callback;
  float position_x = 0;
  float position_y = 0;
};

struct DelayData {
  float timeDelay = 0;  ///< Scaled seconds until the step is shown.
  Callback OnComplete;  ///< Runs when it is shown.
};
