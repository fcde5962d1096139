#pragma once

#include "data/records/MaterialPrefs.h"
#include "framework/Prelude.h"
#include "meta/Controls.h"

class Inventory;
class ItemMerger;
class PopupMainMenu;

/// The merge board: four slots, the chances that they add up to, and the merge itself.
class HeroMerger : public Behaviour {
public:
  void Init(Ref<PopupMainMenu> menu);
  /// Empties the slots. It leaves the collection's list of the board alone.
  void UpdateUI();
  void UpdateUI_MergeRate();
  void UpdateUI_Star();

  void ButtonMergeIt();
  void PlayAnimMerge(bool on);

  /// The first empty slot that can be used; none on a full board.
  Ref<ItemMerger> GetItemEmpty() const;
  /// One entry for each filled slot, in board order.
  MaterialList GetMaterialsMerged() const;
  /// Draws the new hero's stars; `rate` is the percent chance of the higher number.
  static int GetStarNumber(int rate, int lower, int higher);

  void OnClickMaterial(const MaterialPtr& entry, int /*index*/) { Fill(entry); }
  void OnClickHero(const MaterialPtr& entry) { Fill(entry); }
  void OnRemoveFragment(const MaterialPtr& entry);
  void OnUnlockSlot() { onFullItemMerger(!GetItemEmpty()); }
  void OnFullItemMerger(bool full);
  void OnMaterialChanged() {}

  void ShowButtonMerge() { objButtonMergeIt->SetActive(true); }
  void HideButtonMerge() { objButtonMergeIt->SetActive(false); }
  void ShowButtonPlay() { objButtonPlay->SetActive(true); }
  void HideButtonPlay() { objButtonPlay->SetActive(false); }

  Ref<PopupMainMenu> popupMainMenu;
  std::vector<Ref<ItemMerger>> lstItemMerger;
  Ref<Inventory> inventory;
  Ref<SceneObject> objButtonMergeIt;  ///< Shown only on a full board.
  Ref<SceneObject> objButtonPlay;
  Ref<Image> imgRateBar;
  Ref<Label> txtRate;
  Ref<ParticleSystem> particleSystemMerge;  ///< The swirl, into which the slots fly.
  Ref<ParticleSystem> particleSystemMergeBoom;
  float durationMerge = 1.6f;  ///< Seconds of the animation, the burst included.
  Ref<Slider> sldStar;
  std::vector<Ref<SceneObject>> imgStars;
  Ref<Label> txtStarRate;
  Ref<SceneObject> objButtonMerge;  ///< What the lessons and the hint hand point at.

  HandlerChain<const MaterialPtr&> onRemoveFragment;  ///< A unit went back to the inventory.
  HandlerChain<bool> onFullItemMerger;
  HandlerChain<> onMergeComplete;  ///< The entries are used up and the animation has begun.
  HandlerChain<bool> onMaterialChanged;

private:
  void OnActivate() override;
  void OnDeactivate() override;

  void EmptySlots();
  void Fill(const MaterialPtr& entry);
  void InitSlot(ItemMerger& slot, int id, MaterialPtr entry);
  void ShowResult(const MaterialList& merged, const MaterialPtr& hero, int powerUp);

  int rateValue = 0;       ///< The success rate, in percent.
  int rateValueTween = 0;  ///< What its label shows while it counts.
  int starRate = 0;        ///< The percent chance of `maxStar`.
  int minStar = 0;
  int maxStar = 0;
  bool isMerging = false;  ///< From the tap until the result is shown.
};
