#pragma once

#include "engine/input/Touch.h"
#include "framework/util/Singleton.h"

namespace Tarvic::Framework {

/// Follows the first finger down, and passes on what it does outside the user interface.
class FingerRelay {
public:
  void OnFingerDown(Finger& finger);
  void OnFingerUpdate(Finger& finger);
  void OnFingerUp(Finger& finger);

  HandlerChain<Finger&> onFingerDown;
  HandlerChain<Finger&> onFingerUpdate;
  HandlerChain<Finger&> onFingerUp;

protected:
  void Listen();
  void StopListening();

private:
  Ref<Finger> curFinger;
};

/// The scene's touch relay for gameplay.
class GameInput : public SingletonNormal<GameInput>, public FingerRelay {
private:
  void OnActivate() override { Listen(); }
  void OnDeactivate() override { StopListening(); }
};

/// The same, as an ordinary behaviour.
class GameInputUI : public Behaviour, public FingerRelay {
private:
  void OnActivate() override { Listen(); }
  void OnDeactivate() override { StopListening(); }
};

}  // namespace Tarvic::Framework
