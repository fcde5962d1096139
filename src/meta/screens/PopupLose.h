#pragma once

#include "data/Enums.h"
#include "framework/popups/Popup.h"
#include "meta/Controls.h"

/// Ends a lost fight. It changes nothing in the save, and stays until the scene goes.
class PopupLose : public Popup<PopupLose> {
public:
  /// `onClose` is what the Ok button does.
  static void Show(ModeType modeType, Callback onClose);

  void ButtonClose() { CallIfSet(onClose); }

  Ref<SceneObject> objChicken;
  Ref<SceneObject> objButtonOk;
  Ref<RawImage> imgGod;
  Ref<ItemUILoader> itemUILoader;

private:
  void Init() override;
  Routine ShowLateParts();

  Callback onClose;
  ModeType modeType = ModeType::Ragdoll;
};
