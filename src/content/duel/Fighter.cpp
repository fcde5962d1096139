#include "content/duel/Fighter.h"

#include "actors/finders/FinderComponent.h"
#include "actors/states/BrainComponent.h"
#include "actors/states/StateComponent.h"
#include "actors/stats/Bars.h"
#include "actors/stats/HealthComponent.h"
#include "actors/stats/StatsComponent.h"
#include "content/arenas/Arenas.h"
#include "content/duel/Armoury.h"
#include "content/duel/Ragdoll.h"
#include "content/effects/Effects.h"
#include "content/kit/Kit.h"
#include "duel/AIRagdoll.h"
#include "duel/BuffBase.h"
#include "duel/FighterTrim.h"
#include "duel/FloorShadow.h"
#include "duel/JointDance.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/ConfigurableJoint.h"
#include "meta/preview/HeroFragmentLoader.h"

namespace content {
namespace {

using theme::Tone;

void AddActorParts(Builder root) {
  Brain& brain = *root.Add<BrainComponent>()._brain;
  brain.Add<IdleState>();
  brain.Add<HitState>();
  brain.Add<MoveState>();
  brain.Add<AttackState>();
  brain.Add<DeathState>();
  root.With<StateComponent>().With<StatsComponent>().With<HealthComponent>().With<FinderComponent>();
  root.With<AIRagdoll>();
}

void TuneSteering(HeroRagdollBase& fighter) {
  if (fighter.IsPlayer()) {
    fighter.forceSpeed = 3;  // Back at full speed two seconds after a hit.
  } else {
    fighter.forceSpeed = 6;
    fighter.maxForce = 360;
  }
  fighter.forceWin = 6;
}

void AddNamePlate(Builder root, HeroRagdollBase& fighter) {
  constexpr float kUnit = 1 / 134.f;
  constexpr Vec2 kBarSize{270, 48};

  const Builder stats = root.Child("Stats");
  fighter.objStats = stats;
  // In front of the limbs, the weapons and the walls.
  const Builder holder = stats.Child("Overhead").Position({0, 1.95f, -1.4f}).Child(kNamePlate);
  const Builder plate = holder.WorldCanvas("Canvas", {290, 124}, kUnit).Position({0, 62 * kUnit, 0});
  fighter.txtName = plate.Text("Name", theme::kBody.Sized(58)).Size(290, 76).Top();

  const kit::Bar bar = kit::ProgressBar(plate, "Health", Tone::White, kBarSize);
  bar.root.Bottom();
  const Builder health = kit::AddBarFill(bar.root, fighter.IsPlayer() ? Tone::Go : Tone::Danger);
  // The slower bar lies behind, and shows for a moment what a hit has taken.
  root.Add<HPFake>().healthBar = health;
  auto& trail = root.Add<HealthBarImage>();
  trail.healthBar = bar.fill;
  trail.duration = 0.8f;

  const Builder figures = plate.Column("Testing", 0).Size(420, 150).At(anchor::kTop, 0, 75).Hidden();
  const auto line = [&](const char* name) { return figures.Text(name, theme::kCaption).Size(420, 50); };
  fighter.objStatsTesting = figures;
  fighter.txtHP = line("HP");
  fighter.txtAtk = line("Atk");
  fighter.txtSkill = line("Skill");
}

void AddEffects(Builder root, HeroRagdollBase& fighter) {
  fighter.objHit = effects::LimbHit();
  fighter.objDead = effects::KnockOut();

  const Builder glamour = root.Child("Effects").Position(skeleton::kChest);
  glamour.Add<BoneFollower>().target = fighter.tfBody;
  fighter.objPower = effects::AddRadiance(glamour.transform());
  fighter.upgradeEffect = effects::AddUpgradeSparkle(glamour.transform());

  const Builder buffs = root.Child("Buffs").Position(skeleton::kChest);
  fighter.buffBase = buffs.Add<BuffBase>();
  fighter.buffBase->target = fighter.tfBody;
  fighter.buffBase->armorShield = effects::AddArmorShield(buffs.transform());
  fighter.buffBase->powerShield = effects::AddPowerShield(buffs.transform());
}

void AddShadow(Builder root, HeroRagdollBase& fighter) {
  const Builder holder = root.Child("Shadow");
  holder.WorldCanvas("Canvas", {380, 380}, 0.01f)
      .Rotation({90, 0, 0})
      .Image("Blot", sprites::Shadow())
      .Fill();
  auto& shadow = holder.Add<FloorShadow>();
  shadow.body = fighter.tfBody;
  shadow.floorY = 0.05f - kArenaHalfSize;
}

void AddTrim(Builder root, HeroRagdollBase& fighter) {
  auto& trim = root.Add<FighterTrim>();
  trim.fighter = fighter;
  trim.outlineColor = fighter.IsPlayer() ? theme::kInk : Color::Hex(0xd40f38);
  trim.outline = fighter.IsPlayer() ? 1.25f : 1.8f;
  trim.blinkColor = fighter.IsPlayer() ? theme::kDanger : theme::kWhite;
}

/// A fighter warms up, and cheers, for as long as it glows.
void AddDance(HeroRagdollBase& fighter, const Ragdoll& ragdoll) {
  auto& dance = fighter.objPower->Add<JointDance>();
  dance.beatsPerSecond = fighter.IsPlayer() ? 1.1f : 0.95f;
  dance.moves = {{ragdoll[Bone::Head], 0, 9, 0.5f},         {ragdoll[Bone::UpperArmLeft], -28, 7},
                 {ragdoll[Bone::UpperArmRight], 28, -7},    {ragdoll[Bone::ForearmLeft], 32, 7},
                 {ragdoll[Bone::ForearmRight], -32, -7},    {ragdoll[Bone::ThighLeft], 4, 12, 0.5f},
                 {ragdoll[Bone::ThighRight], -4, 12, 0.5f}, {ragdoll[Bone::ShinLeft], -16, -16, 0.5f},
                 {ragdoll[Bone::ShinRight], 16, -16, 0.5f}};
}

void AddCloseUp(Builder root, HeroRagdollBase& fighter) {
  const Builder object = root.Child("Close-up");
  auto& subject = object.Add<TargetGroup>();
  subject.members = {{.target = fighter.tfBody, .radius = 1.9f}};

  auto& camera = object.Add<VirtualCamera>();
  camera.priority = 1;
  camera.lag = 0.12f;
  // The knock-out banner lies over the top third, and the advert under the foot: the name plate, above the
  // figure, must clear the one and the feet the other.
  camera.framing = {
      .group = subject, .margin = 0.7f, .coveredTop = 0.34f, .coveredBottom = 0.08f, .minDistance = 12};
  camera.SetEnabled(false);
  fighter.virtualCamera = camera;
}

}  // namespace

HeroRagdollBase& AddFighter(Builder parent, HeroRagdollType side, Vec3 position) {
  const Builder root = parent.Child(side == HeroRagdollType::Player ? "Player" : "Enemy").Position(position);
  auto& fighter = root.Add<PlayerRagdoll>();
  fighter.heroRagdollType = side;
  AddActorParts(root);
  TuneSteering(fighter);

  const Ragdoll ragdoll(fighter, 1 + static_cast<int>(side));
  fighter.heroFragmentLoader = ragdoll[Bone::Chest].Add<HeroFragmentLoader>();
  // The whole figure hangs from the chest's body, so that the knock-out, which hides it, leaves its effect
  // in the loser's place.
  fighter.tfBody = ragdoll[Bone::Chest];
  fighter.head = ragdoll[Bone::Head];
  // Steering the chest instead leads to long clinches in which no limb lands.
  fighter.rigidbody = ragdoll[Bone::Hips];
  fighter.hips = {ragdoll[Bone::Chest], ragdoll[Bone::Hips]};
  fighter.joint = ragdoll[Bone::Hips];
  fighter.objBodyTest = root.Child("Test Body");

  // The player is armed as in a mirror, so that both start with their sword arm towards the other.
  const auto [left, right] = fighter.IsPlayer() ? std::pair(Bone::HandRight, Bone::HandLeft)
                                                : std::pair(Bone::HandLeft, Bone::HandRight);
  ArmFighter(fighter, ragdoll[left].transform(), ragdoll[right].transform());
  AddNamePlate(root, fighter);
  AddEffects(root, fighter);
  AddShadow(root, fighter);
  AddTrim(root, fighter);
  AddDance(fighter, ragdoll);
  AddCloseUp(root, fighter);
  return fighter;
}

}  // namespace content
