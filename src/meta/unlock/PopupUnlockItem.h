#pragma once

#include "framework/popups/Popup.h"
#include "meta/Controls.h"
#include "meta/unlock/LockedItemOffer.h"

struct DB_Hero_Model;

/// Tells when a locked item comes free, and offers it at once for a video.
class PopupUnlockItem : public Popup<PopupUnlockItem>, public LockedItemOffer {
public:
  /// `onUnlockComplete` runs only when the item has been unlocked.
  static void Show(const DB_Hero_Model& db_hero_model, MaterialPtr materialPrefs, Callback onUnlockComplete);

  void ButtonUnlockNow();
  void ButtonClose() { Dismiss(); }

  Ref<Label> txtUnlockDescription;

private:
  void Init() override;

  const DB_Hero_Model* DB_Hero_Model_ = nullptr;  ///< The entry's row; the tables outlive every scene.
};
