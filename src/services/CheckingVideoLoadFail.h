#pragma once

#include "framework/Prelude.h"

namespace engine {
class Button;
}

/// Reports a failed advert at the first click of a button after each activation.
class CheckingVideoLoadFail : public Behaviour {
public:
  Ref<Button> button;  ///< Unset: the one on this object.

  void OnLogEvent();

private:
  void OnCreate() override;
  void OnActivate() override;

  bool isCheckingOneTime = false;
  bool isListening = false;
};
