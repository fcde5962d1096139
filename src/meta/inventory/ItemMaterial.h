#pragma once

#include "meta/inventory/InventoryCell.h"

struct DB_Hero_Fragment_Model;
struct DB_Hero_Model;

/// The cell of one kind of item: in stock, run out (a video gives more) or still locked.
class ItemMaterial : public InventoryCell {
public:
  void Init(int index, MaterialPtr entry, ClickCallback callback);
  void UpdateUI();
  void UpdateUI_Number();
  void UpdateUI_StoneLucky();
  void UpdateUIRarity();
  void ButtonClick();

  void OnMaterialChanged();
  /// Answers whether the entry is this cell's.
  bool OnRemoveFragment(const MaterialPtr& entry);

  Ref<SceneObject> objLock;
  Ref<SceneObject> objVideo;
  Ref<SceneObject> objNumber;
  Ref<Label> txtNumber;
  Ref<Label> txtDayUnlocked;  ///< Under `objLock`.
  Ref<SceneObject> baseNormal;
  Ref<SceneObject> baseRare;
  Ref<RawImage> imgMaterial;
  Ref<SceneObject> objMask;
  Ref<SceneObject> objStone;  ///< Tells that the booster doubles the video's reward.
  Ref<SceneObject> objMidle;  ///< Where a lesson's spotlight centres.
  const DB_Hero_Fragment_Model* DB_Hero_Fragment_Model_ = nullptr;

private:
  void OnActivate() override;
  void OnDeactivate() override;

  void OnTimeStoneLuckyChanged(bool) { UpdateUI_StoneLucky(); }
  void OfferUnlock();
  void OfferVideo();

  const DB_Hero_Model* DB_Hero_Model_ = nullptr;  ///< The entry's row; the tables outlive every scene.
};
