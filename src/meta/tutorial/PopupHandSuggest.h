#pragma once

#include "framework/popups/Popup.h"

class HandSuggest;

/// The idle hint: a hand on a control, with no overlay. It takes no touches.
class PopupHandSuggest : public Popup<PopupHandSuggest> {
public:
  /// A second call moves the hand. An absent target shows none.
  static void Show(Ref<SceneObject> objHand);

  void Hide() override;
  void ButtonClose() { Dismiss(); }

  Ref<SceneObject> bg;
  Ref<HandSuggest> handSuggest;

private:
  void Init() override;

  Ref<SceneObject> objHand;
};
