#include "duel/weapons/Weapon_2_Sword.h"

#include "data/DataConnector.h"
#include "duel/Attacker.h"

namespace {

constexpr float kSettleSeconds = 0.15f;

}  // namespace

void Weapon_2_Sword::Init(HeroRagdollBase& bearer) {
  EquipWithSkill(bearer, DataConnector::Instance().DB_Weapon->GetModel_Weapon_2_Sword());
  collider->SetEnabled(false);
  // The blade was made too late to hear of its own arrival, as the limbs did.
  collider->object().Get<Attacker>()->OnEquipWeapon(WeaponType::weapon_2_sword, true);
}

void Weapon_2_Sword::OnCastSkill() {
  settle.Kill();
  collider->SetEnabled(true);
  BeginSkill();
}

void Weapon_2_Sword::OnActive() {
  TurnTo(z + speed * Time::Delta());
  CoolDownTimeActive();
  if (!IsSkillActive()) {
    // Slow motion ends the spin at any angle, which could leave the blade stuck through the bearer's arm.
    settle = TweenValue(
        *this, [this] { return z; }, [this](float angle) { TurnTo(angle); }, 360.f, kSettleSeconds);
  }
}

void Weapon_2_Sword::TurnTo(float degrees) {
  z = degrees < 360 ? degrees : 0;
  const Vec3 angles = transform().LocalEulerAngles();
  transform().SetLocalEulerAngles({angles.x, angles.y, z});
}
