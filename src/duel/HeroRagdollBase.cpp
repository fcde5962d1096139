/*
 * Holds a fighter's stats, movement, reactions to hits, buffs and weapons. Init fixes the type,
 * which decides the tables, bonuses and health that follow; Fight then frees the hips and tells
 * the listeners. When a blow lands, an Attacker passes the gate of its owner, then calls SubHealth
 * and OnHit on the one it struck. PlayerRagdoll listens to its health and turns zero or less into
 * death. The hit state and the gate run on game time, whereas slow motion is ended on real time.
 */
#include "duel/HeroRagdollBase.h"

#include "actors/states/State.h"
#include "actors/stats/Stats.h"
#include "data/DataConnector.h"
#include "data/keys/PoolKeys.h"
#include "duel/BuffBase.h"
#include "engine/core/Pools.h"
#include "engine/core/Saturate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Label.h"
#include "framework/util/BotName.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "services/AudioManager.h"
#include "services/GameManager.h"
#include "services/Haptics.h"

namespace {

constexpr ModeType kMode = ModeType::Ragdoll;

// Game seconds.
constexpr float kLockJointAfter = 0.5f;
constexpr float kHitStateSeconds = 1;
constexpr float kHitGateSeconds = 1.5f;

constexpr float kSlowMotionScale = 0.05f;
constexpr float kSlowMotionRealSeconds = 0.7f;

// The easy rule.
constexpr int kLastEasyLevelSum = 1000;
constexpr float kEasyDamage = 5;
constexpr float kSparedBelowShare = 0.2f;

constexpr int kPowerBuffMultiplier = 3;
constexpr float kWinnerHeight = 5;
constexpr Vec3 kKnockOutGravity{0, -8, 0};

int DuelLevel() {
  return DataManager::Instance().GameInfoPrefs().Level(kMode);
}

}  // namespace

void HeroRagdollBase::OnAddListener(IActor&) {
  ActorAction().OnBrainAddStateComplete.Add(this, &HeroRagdollBase::OnBrainAddStateComplete);
  onFighting.Add(this, &HeroRagdollBase::OnFighting);
}

void HeroRagdollBase::OnRemoveListener(IActor&) {
  ActorAction().OnBrainAddStateComplete.Remove(this, &HeroRagdollBase::OnBrainAddStateComplete);
  onFighting.Remove(this, &HeroRagdollBase::OnFighting);
}

void HeroRagdollBase::OnBrainAddStateComplete() {
  // The states can be looked up once the brain has added them, so the lookup waits for this event.
  attackState = StateComponent().GetState(TypeName<AttackState>());
  hitState = StateComponent().GetState(TypeName<HitState>());
}

void HeroRagdollBase::OnFirstFrame() {
  Actor::OnFirstFrame();
  objBodyTest->SetActive(false);
  objPower->SetActive(true);
  isTutorial = DataManager::Instance().TutorialPrefs().IsTutorial(TutState::GameRagdoll);
  upgradeEffect->Stop();
  Delay(kLockJointAfter, [this] { joint->zMotion = JointMotion::Locked; });
  isShowArrow = false;
  // Kinematic hips are not moved by forces, which keeps the fighter in place until Fight releases
  // them.
  HoldHips(true);
  txtName->SetText(IsPlayer() ? "You" : BotName::GetRandomBotName());
  // The player starts with its full push. ResetForce later drops it to the lower starting value,
  // from which OnMove builds it up again.
  curForce = IsPlayer() ? maxForce : 0;
}

void HeroRagdollBase::OnLateFrame() {
  objStats->transform().SetPosition(tfBody->Position());
  // The velocity is set anew in each late frame below the height, so the winner rises by its head
  // and is lifted again whenever it sinks back.
  if (isMovePlayerWin && head->Position().y < kWinnerHeight) {
    head->SetVelocity(kUp * forceWin);
  }
}

void HeroRagdollBase::Init(HeroRagdollType type) {
  heroRagdollType = type;
  GameMaterialsPrefs& materials = DataManager::Instance().GameMaterials();
  if (IsPlayer()) {
    materialPrefs = materials.GetHeroByID(GameManager::Instance().currentPlayer);
  }
  heroFragmentLoader->Init(IsPlayer() ? materialPrefs : materials.GetRandomHero());

  DB_Player_Model = &StatsRow();
  // The player's upgrades come from its own materials, the bot's from the level of the duel.
  const int upgrades =
      IsPlayer() ? materials.GetHPBonus(kMode) : materials.GetHPBonus_Enemy(kMode, DuelLevel());
  const int hp = materials.Calculate_HP(DB_Player_Model->hp, upgrades, materialPrefs->heroPrefs.hp);
  StatsComponent().Init(StatsName(StatsType::HP), static_cast<float>(hp));

  const bool isTesting = GameManager::Instance().isTesting;
  if (isTesting) {
    txtHP->SetText(fmt::format("HP: {}", hp));
    txtSkill->SetText("Attack Skill: 0");
  }
  objStatsTesting->SetActive(isTesting);
}

void HeroRagdollBase::Fight() {
  HoldHips(false);
  isFight = true;
  // Raised after the hips are free and isFight is set, so listeners find the fight already begun.
  onFighting();
  objPower->SetActive(false);
}

void HeroRagdollBase::HoldHips(bool isHeld) {
  for (const Ref<RigidBody>& hip : hips) {
    hip->isKinematic = isHeld;
  }
}

HeroRagdollBase& HeroRagdollBase::Opponent() const {
  // Call it only once a target that is a fighter has been set, as GameMode_Ragdoll does in its
  // first frame.
  return *FinderComponent().Target().As<HeroRagdollBase>();
}

const DB_Player_Model& HeroRagdollBase::StatsRow() const {
  const DataConnector& tables = DataConnector::Instance();
  return (IsPlayer() ? tables.DB_Player : tables.DB_Enemy)->GetModel(kMode);
}

int HeroRagdollBase::CalculateAtk(const ::DB_Player_Model& row, int bonusPercent) const {
  const GameMaterialsPrefs& materials = DataManager::Instance().GameMaterials();
  const int upgrades =
      IsPlayer() ? materials.GetAtkBonus(kMode) : materials.GetAtkBonus_Enemy(kMode, DuelLevel());
  const int base = materials.Calculate_Atk(row.atk, upgrades, materialPrefs->heroPrefs.atk);
  // Whole percent, with the fraction cut off: a base of 57 and a bonus of 25 add 14 and give 71.
  // The product is taken in 64 bits so that a large base cannot overflow, and a negative bonus
  // counts as none.
  return SaturatingAdd(base, std::max(0, Saturate(int64_t{base} * bonusPercent / 100)));
}

int HeroRagdollBase::CalculateDamage(float factor, int atk) const {
  // An attack of 40 with a factor of 1.5 gives 60, or 180 under the power buff. Saturate keeps a
  // huge product within the range of int.
  return Saturate(factor * static_cast<float>(atk) * static_cast<float>(damageMultiply));
}

void HeroRagdollBase::OnMove(Vec2 direction) {
  if (!isDie) {
    // The push grows by forceSpeed with each call, up to maxForce. The velocity is replaced rather
    // than added to, so a turn of the stick takes effect at once.
    curForce = std::min(maxForce, curForce + forceSpeed);
    rigidbody->SetVelocity({direction * curForce * Time::Delta(), 0});
  }
}

void HeroRagdollBase::ResetForce() {
  curForce = IsPlayer() ? force : 0;
}

void HeroRagdollBase::AddForceHit(Vec2 direction) {
  rigidbody->SetVelocity({direction * forceHit, 0});
}

void HeroRagdollBase::StopMove() {
  for (const Ref<RigidBody>& hip : hips) {
    hip->SetVelocity(Vec3(0));
  }
}

void HeroRagdollBase::SubHealth(float hp) {
  IHealthComponent& health = HealthComponent();
  // Under the easy rule the attacker's damage is thrown away: a hit costs the player 5, and
  // nothing once health is under a fifth. At 22 of 100, one hit leaves 17 and the next ones take
  // nothing.
  if (IsPlayer() && (isTutorial || DataManager::Instance().GameInfoPrefs().LevelSum() <= kLastEasyLevelSum)) {
    hp = health.Percent() >= kSparedBelowShare ? kEasyDamage : 0;
  }
  health.SetCurrentHealth(health.CurrentHealth() - hp);
}

void HeroRagdollBase::OnHit(Vec3) {
  StateComponent().ChangeState<HitState>();
  // Without this stop, the timer of an earlier hit would call OnIdle in the middle of the state
  // that the newer hit began.
  delayHitDone.Stop();
  delayHitDone = Delay(kHitStateSeconds, [this] { OnIdle(); });
  ResetForce();
}

bool HeroRagdollBase::IsAttackOneTimes() {
  // Asking closes the gate: the first caller gets true, and later ones get false until 1.5 game
  // seconds have passed. Ask only when the hit will be dealt on a yes, or the turn is wasted.
  if (std::exchange(attackOneTimes, true)) {
    return false;
  }
  Delay(kHitGateSeconds, [this] { attackOneTimes = false; });
  return true;
}

void HeroRagdollBase::OnSlomotion() {
  if (HealthComponent().CurrentHealth() <= 0) {
    return;
  }
  GameManager::Instance().ChangeTimeScale(kSlowMotionScale);
  // Another hit during slow motion leaves the running timer alone, so hits cannot prolong it. The
  // timer counts real seconds, because 0.7 game seconds at a scale of 0.05 would last 14 real
  // ones.
  if (!delaySlomotion.IsRunning()) {
    delaySlomotion =
        DelayRealTime(kSlowMotionRealSeconds, [] { GameManager::Instance().ChangeTimeScale(1); });
  }
}

void HeroRagdollBase::SpawnHit(Vec3 position) {
  Pools::Spawn(PoolKeys::Hit, objHit, position);
}

void HeroRagdollBase::OnIdle() {
  rigidbody->SetVelocity(Vec3(0));
  StateComponent().ChangeState<IdleState>();
}

void HeroRagdollBase::OnDead() {
  rigidbody->SetVelocity(Vec3(0));
  StateComponent().ChangeState<DeathState>();
  rigidbody->useGravity = true;
  // Gravity belongs to the whole physics world, so the stronger pull, 8 in place of the duel's 1,
  // is not limited to the fallen fighter.
  Use<Physics>().gravity = kKnockOutGravity;
  objStats->SetActive(false);
  AudioManager::Instance().PLayAudio_Die();
  VibrateIfOn(1000);
}

void HeroRagdollBase::OnWin() {
  isMovePlayerWin = true;
  objPower->SetActive(true);
}

void HeroRagdollBase::OnSpawnEffectDead() {
  Instantiate(objDead, tfBody->Position());
  tfBody->object().SetActive(false);
}

void HeroRagdollBase::BuffShield_Armor() {
  HealthComponent().SetImmortal(true);
  buffBase->ShowShield_Armor(WhileAlive([this] { HealthComponent().SetImmortal(false); }));
}

void HeroRagdollBase::BuffShield_Power() {
  damageMultiply = kPowerBuffMultiplier;
  buffBase->ShowShield_Power(WhileAlive([this] { damageMultiply = 1; }));
}

void HeroRagdollBase::UpgradeSuccess() {
  upgradeEffect->Play();
}

Template HeroRagdollBase::GetWeapon(WeaponType type) const {
  switch (type) {
    case WeaponType::weapon_1_gloves:
      return weapon_1_gloves;
    case WeaponType::weapon_2_sword:
      return weapon_2_sword;
    case WeaponType::weapon_3_shield:
      return weapon_3_shield;
    case WeaponType::weapon_4_chicken:
      return weapon_4_chicken;
  }
  // Reached for a value outside the four weapons, which gets an empty template.
  return {};
}

void HeroRagdollBase::GenerateWeapon(WeaponType type) {
  // This only announces the weapon, and the listeners do the rest, such as Attacker taking the
  // bonus. The flag is true for the sword and the chicken, which go to the right hand.
  onEquipWeapon(type, type == WeaponType::weapon_2_sword || type == WeaponType::weapon_4_chicken);
}

void PlayerRagdoll::OnAddListener(IActor& actor) {
  // The base must be called too, or the fighter would miss the start of the fight and the lookup
  // of its states.
  HeroRagdollBase::OnAddListener(actor);
  ActorAction().OnHealthChanged.Add(this, &PlayerRagdoll::OnHealthChanged);
}

void PlayerRagdoll::OnRemoveListener(IActor& actor) {
  HeroRagdollBase::OnRemoveListener(actor);
  ActorAction().OnHealthChanged.Remove(this, &PlayerRagdoll::OnHealthChanged);
}

void PlayerRagdoll::OnHealthChanged(IHealthComponent& health) {
  if (health.CurrentHealth() <= 0) {
    // Set before the event goes out, so that listeners find the fighter dead and OnMove no longer
    // steers it. OnDead comes last, after GameMode_Ragdoll has been told and has chosen the
    // ending.
    isDie = true;
    ActorAction().OnDie(*this);
    OnDead();
  }
}
