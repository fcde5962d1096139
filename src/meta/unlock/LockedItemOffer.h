#pragma once

#include "data/records/MaterialPrefs.h"
#include "framework/Prelude.h"
#include "meta/Controls.h"

/// What the unlock and claim popups share: the sage presents a locked item, and the way out shows up late.
class LockedItemOffer {
public:
  Ref<RawImage> imgGod;
  Ref<ItemUILoader> itemUILoader;
  Ref<SceneObject> objButtonClose;
  Ref<RawImage> imgMaterial;
  Ref<ItemUILoader> itemUILoaderMaterial;

protected:
  void Present(Behaviour& popup);

  MaterialPtr materialPrefs;
  Callback onUnlockComplete;
};
