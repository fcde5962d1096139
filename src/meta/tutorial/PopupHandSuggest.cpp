#include "meta/tutorial/PopupHandSuggest.h"

#include "meta/tutorial/Hands.h"

void PopupHandSuggest::Show(Ref<SceneObject> objHand) {
  Open([&](PopupHandSuggest& popup) { popup.objHand = objHand; });
}

void PopupHandSuggest::Init() {
  Popup::Init();
  // The hand is gone if a target was destroyed with the hand on it.
  if (handSuggest) {
    handSuggest->SetData(objHand ? &objHand->transform() : nullptr);
  }
}

void PopupHandSuggest::Hide() {
  if (handSuggest) {
    handSuggest->Hide();
  }
  Popup::Hide();
}
