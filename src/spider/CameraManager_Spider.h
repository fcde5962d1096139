#pragma once

#include "duel/FightCameraManager.h"
#include "engine/tween/Tween.h"

class HeroBaseSpider;

/// Shakes the rope mode's camera, and shows the bodies' close-ups. Each close-up runs its own timer, so the
/// first of two that overlap ends the slow motion of both.
class CameraManager_Spider : public FightCameraManager {
public:
  /// A close-up in slow motion.
  void ShowSlomotion(HeroBaseSpider& target);
  /// The same, and then `onComplete`.
  void FollowAlly(HeroBaseSpider& ally, Callback onComplete);
  /// A close-up at normal speed, and then `onComplete`.
  void FollowTutorial(HeroBaseSpider& body, Callback onComplete);

  Ref<SceneObject> virtualCameraDefault;
  bool isSlomotion = false;  ///< Makes the hero deaf to fingers. The close-ups leave it alone.
  float durationHide = 2;    ///< How long a close-up lasts, in real seconds.

private:
  enum class Pace { Normal, Slow };

  Routine CloseUp(Ref<SceneObject> view, Pace pace, Callback onComplete);

  Tween tweenTime;
  RunningRoutine checkHideSlomotion;
};
