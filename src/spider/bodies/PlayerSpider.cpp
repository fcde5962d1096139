/*
 * Turns touch input and rope hits into the hero's movement and states. Finger events pass through
 * TakesInput to the movement component, which reports what its ray struck; OnRayCastToTarget then
 * decides whether to swing. Contacts with bodies lead to a punch, kick or throw, and IsAttacking
 * blocks input until that state is left. The state pointers are cached once the brain is ready,
 * and death shuts everything down before the level is told.
 */
#include "spider/bodies/PlayerSpider.h"

#include "actors/states/State.h"
#include "actors/stats/Stats.h"
#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "data/keys/TagKeys.h"
#include "engine/core/Saturate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/input/GameInput.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "services/GameManager.h"
#include "services/Haptics.h"
#include "spider/CameraManager_Spider.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/SpiderMovement.h"

namespace {

/// Makes one blow enough for any enemy.
constexpr int kAttackFactor = 100000;

}  // namespace

void PlayerSpider::OnCreate() {
  HeroBaseSpider::OnCreate();
  DB_Player_Model = DataConnector::Instance().DB_Player->GetModel(ModeType::Spider);
  // Without this the hero would drop before the game begins; OnStartGame turns gravity on.
  rb->useGravity = false;
  upgradeEffect->Stop();
  materialPrefs = DataManager::Instance().GameMaterials().GetHeroByID(GameManager::Instance().currentPlayer);
  heroFragmentLoader->Init(materialPrefs);
  heroSpiderType = HeroSpiderType::Player;
}

void PlayerSpider::OnAddListener(IActor& owner) {
  HeroBaseSpider::OnAddListener(owner);
  spiderMovement->OnRayCastToTarget.Add(this, &PlayerSpider::OnRayCastToTarget);
  GameInput::Instance()->onFingerDown.Add(this, &PlayerSpider::OnFingerDown);
  GameInput::Instance()->onFingerUp.Add(this, &PlayerSpider::OnFingerUp);
}

void PlayerSpider::OnRemoveListener(IActor& owner) {
  HeroBaseSpider::OnRemoveListener(owner);
  spiderMovement->OnRayCastToTarget.Remove(this, &PlayerSpider::OnRayCastToTarget);
  // The input service may already be gone at this point, so it is tested before use.
  if (const Ref<GameInput> input = GameInput::Instance()) {
    input->onFingerDown.Remove(this, &PlayerSpider::OnFingerDown);
    input->onFingerUp.Remove(this, &PlayerSpider::OnFingerUp);
  }
}

void PlayerSpider::OnStartGame() {
  HeroBaseSpider::OnStartGame();
  rb->useGravity = true;
  const GameMaterialsPrefs& owned = DataManager::Instance().GameMaterials();
  const HeroPrefs& hero = materialPrefs->heroPrefs;
  const int hp = owned.Calculate_HP(DB_Player_Model.hp, owned.GetHPBonus(ModeType::Spider), hero.hp);
  const int atk = owned.Calculate_Atk(DB_Player_Model.atk, owned.GetAtkBonus(ModeType::Spider), hero.atk);
  StatsComponent().Init(StatsName(StatsType::HP), static_cast<float>(hp));
  // An attack of 150 becomes 15,000,000. An attack of 30,000 would give 3,000,000,000, which is
  // too large for a 32-bit int, hence the saturating product.
  StatsComponent().Init(StatsName(StatsType::ATK), static_cast<float>(SaturatingMul(atk, kAttackFactor)));
}

void PlayerSpider::OnBrainAddStateComplete() {
  // IsAttacking and OnAnimationComplete compare against these pointers. Until they are filled,
  // IsAttacking answers false. The first state is entered last, when all states exist.
  const IStateComponent& states = StateComponent();
  punchState = states.GetState(TypeName<AttackState>());
  fly_KickState = states.GetState(TypeName<SkillState>());
  throwState = states.GetState(TypeName<AttackState_2>());
  fallState = states.GetState(TypeName<FallState>());
  swing = states.GetState(TypeName<SwingState>());
  Fall();
}

void PlayerSpider::Idle() {
  StateComponent().ChangeState<IdleState>();
}

void PlayerSpider::Fall() {
  StateComponent().ChangeState<FallState>();
}

void PlayerSpider::Swing() {
  StateComponent().ChangeState<SwingState>();
}

void PlayerSpider::Throw() {
  StateComponent().ChangeState<AttackState_2>();
}

void PlayerSpider::Kick() {
  StateComponent().ChangeState<SkillState>();
}

void PlayerSpider::Punch() {
  StateComponent().ChangeState<AttackState>();
}

bool PlayerSpider::IsAttacking() const {
  const auto isCurrent = [&](const StatePtr& state) {
    return state && StateComponent().IsCurrentState(state);
  };
  return isCurrent(punchState) || isCurrent(fly_KickState) || isCurrent(throwState);
}

bool PlayerSpider::TakesInput() const {
  // The leading colons are needed because the member of the same name hides the class. An attack,
  // death or slow motion each block both finger events.
  return !isDie && !IsAttacking() && !::GameMode_Spider::Instance()->cameraManager_Spider->isSlomotion;
}

void PlayerSpider::OnFingerDown(Finger& finger) {
  if (TakesInput()) {
    spiderMovement->OnFingerDown(finger);
  }
}

void PlayerSpider::OnFingerUp(Finger& finger) {
  if (TakesInput()) {
    spiderMovement->OnFingerUp(finger);
    // Read after the movement has handled the release, so the facing follows the velocity that the
    // hero leaves with. Standing still or moving straight up counts as moving left.
    AnimComponent().FlipX(rb->Velocity().x <= 0);
  }
}

void PlayerSpider::OnRayCastToTarget(const RaycastHit& hit, Vec3) {
  const SceneObject& thing = hit.collider->object();
  // The flag passed to Swing is false for bodies and true for walls. A thing with any other tag
  // gets no rope.
  if (thing.HasTag(TagKeys::Enemy) || thing.HasTag(TagKeys::Ally) || thing.HasTag(TagKeys::SkillSpider)) {
    spiderMovement->Swing(hit, false);
    // The hero may be touching that body already.
    DelayCallbackEndOfFrame(SuspendContacts());
  } else if (thing.HasTag(TagKeys::Wall)) {
    spiderMovement->Swing(hit, true);
  }
}

Callback PlayerSpider::SuspendContacts() {
  // The collider goes off as soon as this is called, not when the callback runs. The callback
  // checks isDie at that later time, so a hero who died in between stays untouchable.
  collider->SetEnabled(false);
  return [this] { collider->SetEnabled(!isDie); };
}

void PlayerSpider::LookAt(Vec3 direction) {
  const Quat from = transform().Rotation();
  const Quat to = LookRotation(direction);
  // The absolute value is taken because a quaternion and its negative are the same rotation. The
  // clamp keeps a dot product rounded slightly above 1 from making acos return NaN.
  const float degrees = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
  const float turn = speed * Time::Delta();
  // At speed 200 and a frame of 0.02 seconds the turn is 4 degrees, so a gap of 40 degrees is
  // closed by a tenth. A gap of 4 or less snaps to the goal, which also avoids dividing by zero.
  transform().SetRotation(degrees <= turn ? to : Lerp(from, to, turn / degrees));
}

void PlayerSpider::SetRotationDefault() {
  transform().SetRotation({});
  body->SetLocalEulerAngles({});
  ResetForce();
  AnimComponent().FlipX(true);
}

void PlayerSpider::AddForceMove(Vec3 direction) {
  // With the default values the force grows from 5 to 35 in one second of pushing. It keeps
  // growing across calls, so a new pull should begin with ResetForce.
  currentForce += Time::Delta() * speedOfForce;
  AddForce(direction * currentForce);
}

void PlayerSpider::UpgradeSuccess() {
  upgradeEffect->Play();
}

void PlayerSpider::ApplyDamage(float damage) {
  HeroBaseSpider::ApplyDamage(damage);
  VibrateIfOn(200);
}

void PlayerSpider::OnDeath() {
  HeroBaseSpider::OnDeath();
  // Set before the rest, since a pending callback from SuspendContacts reads it before switching
  // the collider back on.
  isDie = true;
  anim->SetEnabled(false);
  animator->SetEnabled(false);
  collider->SetEnabled(false);
  // Releases the rope here because finger events are ignored from now on.
  spiderMovement->StopGrapple();
  ActorAction().OnDie(*this);
  if (GameMode_Spider) {
    GameMode_Spider->OnPlayerDeath();
  }
}
