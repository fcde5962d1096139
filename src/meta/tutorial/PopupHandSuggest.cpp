#include "meta/tutorial/PopupHandSuggest.h"

#include "meta/tutorial/Hands.h"

void PopupHandSuggest::Show(Ref<SceneObject> objHand) {
  Open([&](PopupHandSuggest& popup) { popup.objHand = objHand; });
}

void PopupHandSuggest::Init() {
  Popup::Init();
  handSuggest->SetData(objHand ? &objHand->transform() : nullptr);
}

void PopupHandSuggest::Hide() {
  handSuggest->Hide();
  Popup::Hide();
}
