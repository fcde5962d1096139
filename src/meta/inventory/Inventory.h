#pragma once

#include "data/records/MaterialPrefs.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {
class SwapGroupEffect;
class SwapSprite;
}  // namespace Tarvic::Framework

class HeroMerger;
class InventoryHeroes;
class InventoryMaterials;
class ItemHero;
class ItemMaterial;

/// The lower half of the main menu: a tab of items and a tab of heroes, whose cells feed the merge board.
/// It also takes the steps of the merge lessons that follow a tap on a cell or a tab.
class Inventory : public Behaviour {
public:
  enum class InventoryType { Material = 0, Hero = 1 };

  /// Shows that tab at once.
  void Init(InventoryType type);
  /// `isClickTab` slides the current tab in; `forceHide` hides the other without a slide.
  void UpdateUI(bool isClickTab, bool forceHide);
  void ButtonMaterials();
  void ButtonHeroes();

  // A cell has moved a unit of its entry to the board's list.
  void OnClickMaterial(const MaterialPtr& entry, int index);
  void OnClickHero(const MaterialPtr& entry);

  /// The item cell at that place, for a lesson to point at:
  /// its entry is made owned and given a unit if it has none.
  Ref<ItemMaterial> GetItem(int index);
  /// A lesson step on that cell.
  void PointAtItem(int index);
  /// The first hero cell that shows, if any.
  Ref<ItemHero> GetHero() const;
  /// The first item cell with a unit left; otherwise logs and answers none.
  Ref<SceneObject> GetObjHandSuggest() const;
  /// The first item cell whose lock can be lifted by now, if any.
  Ref<ItemMaterial> GetMaterialUnlocked() const;

  Ref<SceneObject> bg;  ///< Hidden while the board is full.
  Ref<HeroMerger> heroMerger;
  Ref<SwapGroupEffect> swapGroupEffect;
  Ref<SwapSprite> swapSpriteButtonHeroes;  ///< A tab's look is on while it can be switched to.
  Ref<SwapSprite> swapSpriteButtonMaterials;
  Ref<InventoryHeroes> inventoryHeroes;
  Ref<InventoryMaterials> inventoryMaterials;
  InventoryType inventoryType = InventoryType::Material;
  HandlerChain<const MaterialPtr&, int> onClickMaterial;
  HandlerChain<const MaterialPtr&> onClickHero;

private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnRemoveFragment(const MaterialPtr& entry);
  void OnFullItemMerger(bool full) { bg->SetActive(!full); }
  void OnMergeComplete() { UpdateUI(false, true); }
  void SwitchTo(InventoryType type);

  // The lessons' steps.
  void StepAfterMaterial(int index);
  void StepAfterHeroTab();
  void StepAfterHero();
  /// With no hero to point at it ends the tutorial and answers false.
  bool PointAtHero();
  void PointAtMergeButton();

  int countTut = 0;                   ///< The step that the next hero tap of the merge-heroes lesson reports.
  int countTut_MergeItemAndHero = 0;  ///< Items tapped so far in that lesson.
};
