/*
 * Drives one slot of the merge board: it drops in the model of its entry, gives the entry back on
 * a tap and flies to the meeting point for the merge. The board supplies the entry and the
 * callbacks through Init, and hears of a removal or an unlock through those callbacks. The fourth
 * slot can be locked, and is opened by a rewarded video. The fields materialPrefs and empty
 * describe the same state, so they must change together.
 */
#include "meta/merge/ItemMerger.h"

#include "data/DataManager.h"
#include "data/keys/ModelUIKeys.h"
#include "data/keys/ResKeys.h"
#include "engine/core/Screen.h"
#include "engine/core/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/events/GameEvents.h"
#include "framework/util/Helper.h"
#include "meta/Reveal.h"
#include "meta/booster/StoneCountdowns.h"
#include "meta/merge/HeroMerger.h"
#include "meta/preview/ItemUILoader.h"
#include "meta/preview/ItemUIMerge.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"

namespace {

constexpr float kMarkOutSeconds = 0.15f;

}  // namespace

void ItemMerger::OnCreate() {
  // Recorded before any flight moves the slot, as ResetPosition has no other source for its place.
  const Vec3 position = transform().LocalPosition();
  positionDefault_x = position.x;
  positionDefault_y = position.y;
  positionDefault_z = position.z;
  smokeEffect->Stop();
}

void ItemMerger::OnActivate() {
  Server::Get<::OnTimeStoneLuckyChanged>().AddListener(this, &ItemMerger::OnTimeStoneLuckyChanged);
}

void ItemMerger::OnDeactivate() {
  Server::Get<::OnTimeStoneLuckyChanged>().RemoveListener(this, &ItemMerger::OnTimeStoneLuckyChanged);
  // Empty until Init has run, in which case there is no registration to remove.
  if (HeroMerger_) {
    HeroMerger_->onMaterialChanged.Remove(this, &ItemMerger::OnNumberMaterialChanged);
  }
}

void ItemMerger::Init(HeroMerger& merger, int place, MaterialPtr entry, RemoveCallback onRemove,
                      Callback onUnlock, bool isEmpty) {
  HeroMerger_ = merger;
  id = place;
  materialPrefs = std::move(entry);
  onRemoveFragment = std::move(onRemove);
  onUnlockSlot = std::move(onUnlock);
  empty = isEmpty;
  // Init runs again whenever the slot is filled or cleared, so the old registration goes first to
  // keep it to one.
  merger.onMaterialChanged.Remove(this, &ItemMerger::OnNumberMaterialChanged);
  merger.onMaterialChanged.Add(this, &ItemMerger::OnNumberMaterialChanged);
  UpdateUI();
}

bool ItemMerger::slotUnlocked() const {
  return !IsSlot4() || DataManager::Instance().GameMaterials().Slot4Unlocked();
}

void ItemMerger::UpdateUI() {
  // A drop still under way would end by animating a model that the slot no longer shows.
  tween.Kill();
  if (materialPrefs) {
    // The slot's id is part of the key, so the same item standing in slots 0 and 1 gets two
    // different keys.
    itemUILoader->Init(ModelUIKeys::ItemUIMerge, ResKeys::GetHeroPath(*materialPrefs),
                       materialPrefs->id + std::to_string(id), imgMaterial, true,
                       [this](ItemUIBase& rig, bool) { DropModel(dynamic_cast<ItemUIMerge&>(rig)); });
  } else {
    itemUILoader->HideModel();
  }
  UpdateUI_Slot();
}

void ItemMerger::UpdateUI_Slot() {
  const bool isUsable = slotUnlocked();
  // While the booster runs, the fourth slot shows the stone in place of both the video offer and
  // the picture.
  const bool hasStone = IsSlot4() && DataManager::Instance().StoneLuckyPrefs().IsStoneLuckyAvailable();
  if (isUsable && materialPrefs) {
    PopIn(*objClose);
  } else {
    objClose->SetActive(false);
  }
  objAdd->SetActive(isUsable && !materialPrefs);
  objVideo->SetActive(!isUsable && !hasStone);
  objStone->SetActive(hasStone);
  imgMaterial->object().SetActive(isUsable && !hasStone && !empty);
}

void ItemMerger::DropModel(ItemUIMerge& rig) {
  rig.Init(materialPrefs);
  Transform& picture = imgMaterial->transform();
  // The height comes from a constant and not from the picture, which a drop cut short may have
  // left in mid-air.
  const Vec3 rest{picture.LocalPosition().x, kRestingY, picture.LocalPosition().z};
  // Starts two thirds of a screen above the resting place: 1280 for a height of 1920.
  picture.SetLocalPosition(rest + kUp * (Screen::Size().y / 1.5f));
  rig.PLayAnimationIntro();
  tween.Kill();
  tween = TweenLocalMove(picture, rest, 0.5f)
              .SetEase(Ease::InQuad)
              .OnComplete([this, model = Ref<ItemUIMerge>(rig)] {
                model->PLayAnimationRandom();
                smokeEffect->Play();
              });
}

void ItemMerger::ButtonRemoveFragment() {
  if (!slotUnlocked()) {
    OfferUnlock();
  } else if (materialPrefs) {
    ReturnUnit();
  } else {
    Trace("Material is Null");
    empty = true;
  }
}

void ItemMerger::ReturnUnit() {
  // The slot is cleared before the callback, because the board recounts its slots there and must
  // find this one empty. The local pointer keeps the entry at hand for the calls below.
  const MaterialPtr entry = std::exchange(materialPrefs, nullptr);
  DataManager::Instance().GameMaterials().SubMaterialMerged(entry);
  empty = true;
  CallIfSet(onRemoveFragment, entry);
  UpdateUI();
}

void ItemMerger::OfferUnlock() {
  materialPrefs = nullptr;
  empty = true;
  const auto reward = [this] {
    // Has to come first: both the redraw and the board's callback ask whether the slot is
    // unlocked. With the other three filled, the board then stops counting as full and hides its
    // merge button.
    DataManager::Instance().GameMaterials().UnlockSlot4();
    UpdateUI();
    CallIfSet(onUnlockSlot);
    AnalyticsManager::Instance().LogEventPlus_video_add_slot4();
  };
  GameManager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID(), WhileAlive(reward));
}

void ItemMerger::OnTimeStoneLuckyChanged(bool isStarted) {
  if (isStarted && IsSlot4()) {
    // A booster locks this slot. What stood in it would be out of sight and reach,
    // and lost to the next merge.
    if (materialPrefs && !slotUnlocked()) {
      ReturnUnit();
    }
    // The end of the countdown is announced to all listeners of the event, so the item cells drop
    // their booster mark as well.
    time_StoneLucky->Run(DataManager::Instance().StoneLuckyPrefs().GetTimeLucky(),
                         [] { Server::Get<::OnTimeStoneLuckyChanged>().Dispatch(false); });
  }
  UpdateUI_Slot();
}

void ItemMerger::OnNumberMaterialChanged(bool isEnough) {
  // The two marks work as a pair: if either is unset, neither is touched.
  if (objEnoughMaterial && objNotEnoughMaterial) {
    objEnoughMaterial->SetActive(isEnough);
    objNotEnoughMaterial->SetActive(!isEnough);
  }
}

void ItemMerger::MoveToPostionMerge(float x, float y, float z, float duration) {
  // The marks are the board's, not part of the mix: they shrink away as the slot sets off.
  for (const Ref<SceneObject>& mark : {objClose, objAdd, objVideo, objStone}) {
    if (mark->IsActiveSelf()) {
      // The close mark may still be popping in, and that tween would work against the shrinking.
      KillTweens(mark->transform());
      TweenScale(mark->transform(), 0, kMarkOutSeconds).SetEase(Ease::InBack).OnComplete([mark] {
        mark->SetActive(false);
        // Put back to full size once hidden, or the mark would be invisible when next switched on.
        mark->transform().SetLocalScale(1);
      });
    }
  }
  TweenMove(transform(), {x, y, z}, duration);
  // Late, so that the models can be seen to meet.
  TweenScale(transform(), 0, duration).SetEase(Ease::InCubic);
}

void ItemMerger::ResetPosition() {
  // A flight still running would pull the slot away again after the reset.
  KillTweens(transform());
  transform().SetLocalPosition({positionDefault_x, positionDefault_y, positionDefault_z});
  transform().SetLocalScale(1);
}

Routine ItemMerger::DelayCallback(float time, Callback callback) {
  return After(Helper::Wait(time), std::move(callback));
}
