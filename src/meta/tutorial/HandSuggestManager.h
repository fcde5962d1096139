#pragma once

#include "framework/util/Singleton.h"

namespace engine {
class Finger;
}

/// Tells the screens of a scene when the player has been idle, so that they can point at what to do next.
class HandSuggestManager : public SingletonNormal<HandSuggestManager> {
public:
  /// Starts an idle wait, beside any that is running.
  void InteractiveToScreen();
  /// Cancels every wait.
  void StopHandSuccess() { StopAllRoutines(); }

  /// For a screen's `OnActivate` and `OnDeactivate`. They do nothing in a scene without hints.
  template <class Screen>
  static void Subscribe(Screen* screen, void (Screen::*method)(bool)) {
    if (const auto manager = Instance()) {
      manager->OnShowHandSuggest.Add(screen, method);
    }
  }
  template <class Screen>
  static void Unsubscribe(Screen* screen, void (Screen::*method)(bool)) {
    if (const auto manager = Instance()) {
      manager->OnShowHandSuggest.Remove(screen, method);
    }
  }

  /// True: show the hint now. False: a finger went down.
  HandlerChain<bool> OnShowHandSuggest;
  float time_ = 5;  ///< The idle time that suits the scene. The wait itself is the same everywhere.

private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnFingerDown(Finger& finger);
  void OnFingerUp(Finger& finger);
};
