/*
 * Draws an offer of weapons, hides the cells that hold it and lets a routine bring them in one by
 * one. The cells' buttons stay off until the last cell has appeared. A pick closes the popup
 * first, which sets the time scale back to 1, and only then reaches the caller.
 */
#include "duel/screens/PopupSelectWeapon.h"

#include "data/DataManager.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiTweens.h"
#include "framework/util/Helper.h"
#include "services/GameManager.h"

namespace {

constexpr size_t kOfferSize = 3;
constexpr int kChickenLevelSum = 8;

// Below a level sum of 8 the offer is always the same three weapons, and only their order varies.
// From 8 on the chicken joins them, and cutting the shuffled four to three leaves a random one
// out.
std::vector<WeaponType> DrawOffer() {
  std::vector weapons{WeaponType::weapon_1_gloves, WeaponType::weapon_2_sword, WeaponType::weapon_3_shield};
  if (DataManager::Instance().GameInfoPrefs().LevelSum() >= kChickenLevelSum) {
    weapons.push_back(WeaponType::weapon_4_chicken);
  }
  Helper::Shuffle(weapons);
  weapons.resize(kOfferSize);
  return weapons;
}

Tween GrowIn(SceneObject& object, float seconds) {
  object.SetActive(true);
  // Starts from nothing, so that the object does not show at full size before the tween takes
  // over.
  object.transform().SetLocalScale(0);
  return TweenScale(object.transform(), 1, seconds);
}

}  // namespace

void PopupSelectWeapon::Show(WeaponCallback onSelectWeapon) {
  Open([&](PopupSelectWeapon& popup) { popup.onSelectWeapon = std::move(onSelectWeapon); });
}

void PopupSelectWeapon::Dismiss() {
  if (Instance()) {
    GameManager::Instance().ChangeTimeScalePause(1, false);
    Popup::Dismiss();
  }
}

void PopupSelectWeapon::Init() {
  BasePopup::Init();
  objTitles->SetActive(false);
  cvGroup->alpha = 0;
  TweenFade(*cvGroup, 1, 0.5f);

  const std::vector<WeaponType> offer = DrawOffer();
  for (size_t i = 0; i < itemWeapons.size(); ++i) {
    ItemWeapon& cell = *itemWeapons[i];
    if (i < offer.size()) {
      cell.Init(static_cast<int>(i), offer[i], [this](WeaponType weapon) { OnClickWeapon(weapon); });
    }
    cell.object().SetActive(false);
    cell.SetButtonSelectActive(false);
  }
  // An earlier reveal must not go on working on the same cells.
  StopAllRoutines();
  StartRoutine(Reveal());
}

// With three cells the waits add up to 1 + 0.5 + 3 * 0.5 = 3 seconds before the buttons come on.
Routine PopupSelectWeapon::Reveal() {
  co_await Helper::Wait(1);
  GrowIn(*objTitles, 0.25f).SetEase(Ease::OutBack);
  co_await Helper::Wait(0.5f);
  for (const Ref<ItemWeapon>& cell : itemWeapons) {
    GrowIn(cell->object(), 0.5f).SetEase(Ease::Linear);
    co_await Helper::Wait(0.5f);
  }
  // A loop of its own, so that no weapon can be picked before all of them are in view.
  for (const Ref<ItemWeapon>& cell : itemWeapons) {
    cell->SetButtonSelectActive(true);
  }
}

void PopupSelectWeapon::OnClickWeapon(WeaponType weaponType) {
  // The cells can still be tapped while the popup closes; a second pick would start the fight twice.
  if (Instance()) {
    Dismiss();
    onSelectWeapon(weaponType);
  }
}
