/*
 * Lets a box fall under its own gravity and hands its weapon to the fighter who touches it. `Init`
 * draws the weapon, `OnFrame` moves the box until it finds the ground, and `OnTriggerEnter` hides
 * it and has the fighter equip the weapon. A box can be taken in mid-air as well as on the ground.
 */
#include "duel/weapons/WeaponBox.h"

#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "duel/Defender.h"
#include "duel/HeroRagdollBase.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "framework/events/GameEvents.h"
#include "framework/util/Helper.h"
#include "services/AudioManager.h"

namespace {

constexpr WeaponType kChicken = WeaponType::weapon_4_chicken;

// Pairs each row's position in the table with its drop rate and draws one position. The rows
// therefore have to stand in the order of `WeaponType`, as their ids are not used. A draw outside
// the earlier weapons, also a negative one, gives the chicken.
WeaponType DrawWeapon() {
  std::vector<std::array<float, 2>> rates;
  for (const auto& [id, row] : DataConnector::Instance().DB_Weapon->GetDB()) {
    rates.push_back({static_cast<float>(rates.size()), static_cast<float>(row.drop_rate)});
  }
  const int index = Helper::RandomSystem(rates);
  return index >= 0 && index < static_cast<int>(kChicken) ? static_cast<WeaponType>(index) : kChicken;
}

}  // namespace

void WeaponBox::Init() {
  isShowPopupRandom = false;
  weaponType = DrawWeapon();
  UpdateUI();
}

void WeaponBox::UpdateUI() {
  const bool wasPickedBefore = DataManager::Instance().TutorialPrefs().pickWeaponOneTimes;
  objVideo->SetActive(isGround && wasPickedBefore && weaponType != kChicken);
  objLanded->SetActive(isGround);
}

void WeaponBox::OnFrame() {
  if (isGround) {
    return;
  }
  velocity.y += gravity * Time::Delta();
  characterController->Move(velocity * Time::Delta());
  // Checks for ground only on the way down. Triggers are ignored, so that the box cannot land on
  // one.
  if (velocity.y < 0 &&
      Use<Physics>().CheckSphere(groundCheckPoint->Position(), radius, layerMask, Triggers::Ignore)) {
    isGround = true;
    velocity.y = 0;
    UpdateUI();
  }
}

void WeaponBox::OnTriggerEnter(Collider& other) {
  const Ref<HeroRagdollBase> fighter = Defender::FighterOf(other);
  if (!fighter || isShowPopupRandom) {
    return;
  }
  hero = fighter;
  // Closes the box to further contacts, since a fighter can touch it with several colliders.
  isShowPopupRandom = true;
  object().SetActive(false);

  if (isGround && weaponType != kChicken) {
    DataManager::Instance().TutorialPrefs().SetPickWeaponOneTimes();
  }
  // Only the player can wield the chicken; the other fighter gets a sword in its place. The
  // tutorial step above still goes by the weapon that was drawn.
  if (weaponType == kChicken && !hero->IsPlayer()) {
    weaponType = WeaponType::weapon_2_sword;
  }
  hero->GenerateWeapon(weaponType);
  AudioManager::Instance().PLayAudio_BoxSpider();
  Server::Get<OnSpawnNewWeapon>().Dispatch();
}
