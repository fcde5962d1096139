#pragma once

#include <functional>

#include "data/records/MaterialPrefs.h"
#include "engine/tween/Tween.h"
#include "framework/ui/BaseItem.h"
#include "meta/Controls.h"

class HeroMerger;
class ItemUIMerge;
class Time_StoneSlot;
struct DB_Hero_Fragment_Model;

/// One slot of the merge board. The fourth is unlocked by a video, and holds the stone while a booster runs.
class ItemMerger : public BaseItem {
public:
  using RemoveCallback = std::function<void(const MaterialPtr&)>;

  /// The local height at which the picture of a model comes to rest.
  static constexpr float kRestingY = 78;

  void Init(HeroMerger& merger, int place, MaterialPtr entry, RemoveCallback onRemove, Callback onUnlock,
            bool isEmpty);
  void UpdateUI();
  void UpdateUI_Slot();
  void ButtonRemoveFragment();

  /// Flies to a point of the world, shrinking to nothing.
  void MoveToPostionMerge(float x, float y, float z, float duration);
  void ResetPosition();

  bool slotUnlocked() const;
  bool IsSlot4() const { return id > 2; }
  bool Empty() const { return empty; }
  bool IsMaterial(const std::string& entryId) const { return materialPrefs && materialPrefs->id == entryId; }
  static Routine DelayCallback(float time, Callback callback);

  Ref<HeroMerger> HeroMerger_;
  Ref<Time_StoneSlot> time_StoneLucky;  ///< Only the fourth slot needs one.
  Ref<RawImage> imgMaterial;
  Ref<SceneObject> objVideo;
  Ref<SceneObject> objStone;
  Ref<Image> imgStoneBar;
  Ref<SceneObject> objClose;
  Ref<SceneObject> objAdd;
  Ref<SceneObject> objNotEnoughMaterial;  ///< Optional, like the next.
  Ref<SceneObject> objEnoughMaterial;
  Ref<ItemUILoader> itemUILoader;  ///< Not on the picture, whose fall would count as coming into view.
  Ref<ParticleSystem> smokeEffect;
  int id = 0;                 ///< Its place on the board.
  MaterialPtr materialPrefs;  ///< Null when empty.
  const DB_Hero_Fragment_Model* DB_Hero_Fragment_Model_ = nullptr;

private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnNumberMaterialChanged(bool isEnough);
  void OnTimeStoneLuckyChanged(bool isStarted);
  void DropModel(ItemUIMerge& rig);
  void ReturnUnit();
  void OfferUnlock();

  RemoveCallback onRemoveFragment;
  Callback onUnlockSlot;
  bool empty = true;
  // Where it woke. Local, so that it still holds after the window has been resized.
  float positionDefault_x = 0;
  float positionDefault_y = 0;
  float positionDefault_z = 0;
  Tween tween;  ///< The model's fall.
};
