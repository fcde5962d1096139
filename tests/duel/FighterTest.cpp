/*
 * Drives the two fighters of the duel scene by direct calls and checks health, damage, timed
 * effects and the bot's movement. Punch hands a body part's collider straight to the fist's
 * trigger handler and measures the health lost, so a hit needs no real collision. The duel tests
 * call Enter first, with a level that suits their numbers. The last test needs no duel and copies
 * components between two plain objects.
 */
#include "actors/states/StateComponent.h"
#include "duel/Attacker.h"
#include "duel/CopyComponents.h"
#include "duel/DuelTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"

namespace {

class FighterTest : public DuelTest {
protected:
  static Ref<Attacker> Fist(Ref<HeroRagdollBase> fighter) {
    return fighter->object().GetInChildren<ArmWeapon>();
  }

  static Collider& Part(Ref<HeroRagdollBase> fighter, std::string_view tag) {
    const auto colliders = fighter->object().GetAllInChildren<Collider>();
    // One of the fighter's colliders must carry the tag, since the result is used without a check.
    // If several do, the first is taken.
    return **std::ranges::find_if(colliders, [&](auto& collider) { return collider->object().HasTag(tag); });
  }

  /// What the player's fist takes from the bot by entering that part.
  float Punch(std::string_view tag) {
    const float before = Health(bot);
    Fist(player)->OnTriggerEnter(Part(bot, tag));
    return before - Health(bot);
  }

  std::string BotState() const { return bot->object().Get<StateComponent>()->CurrentStateName(); }
};

TEST_F(FighterTest, TheFightStartTakesInUpgradesAndDropsAnEarlyWeaponsBonus) {
  Enter({.level = 3});
  const HeroPrefs hero = player->materialPrefs->heroPrefs;
  EXPECT_EQ(Health(player), 100 + hero.hp);
  // At level 3 the bot has two steps of growth: 254 health and 26 attack.
  EXPECT_EQ(Health(bot), 190 + 2 * 32);
  EXPECT_EQ(Fist(bot)->atk, 20 + 2 * 3);

  // Given before the fight, so its bonus must be gone once Fight has worked out the attack anew
  // from the upgrades.
  player->GenerateWeapon(WeaponType::weapon_2_sword);
  Materials().UpgradeHP(ModeType::Ragdoll);
  Materials().UpdateAtk(ModeType::Ragdoll);
  player->Fight();
  const int atk = 36 + hero.atk;
  EXPECT_EQ(Health(player), 120 + hero.hp);
  EXPECT_EQ(Fist(player)->atk, atk);

  player->GenerateWeapon(WeaponType::weapon_4_chicken);
  // During the fight the chicken adds half the attack, rounded down: 37 would become 55.
  EXPECT_EQ(Fist(player)->atk, atk + atk / 2);
}

TEST_F(FighterTest, DamageFollowsThePartAndOneHitPassesTheGate) {
  Enter({.level = 50});
  Fist(player)->atk = 37;
  // Neither a touch of the player's own head nor a hit on the hip does damage or closes the gate,
  // as the first punch below still lands in full.
  Fist(player)->OnTriggerEnter(Part(player, "Head"));
  EXPECT_EQ(Punch("Hip"), 0);

  // Of 37 the head takes all, the body 0.8 (29.6, cut to 29) and the limbs half (18.5, cut to 18).
  // The gate is still shut after 2 seconds and open after 2.3.
  for (const auto& [tag, damage] : {std::pair{"Head", 37}, {"Body", 29}, {"Arm", 18}, {"Leg", 18}}) {
    EXPECT_EQ(Punch(tag), damage) << tag;
    RunSeconds(2);
    EXPECT_EQ(Punch(tag), 0) << "the gate counts game time";
    RunSeconds(0.3f);
  }
  player->BuffShield_Power();
  // Three times the uncut 18.5 is 55.5, which gives 55. Tripling the cut 18 would give 54.
  EXPECT_EQ(Punch("Arm"), 55);
}

TEST_F(FighterTest, HugeAttacksSaturate) {
  Enter({.level = 2, .edit = [](DataManager& data) { data.GameMaterials().levelAtk = INT_MAX; }});
  player->GenerateWeapon(WeaponType::weapon_4_chicken);
  player->BuffShield_Power();
  // Weapon and power buff both raise an attack that is already huge. The result must stop at
  // INT_MAX, since a wrapped one could turn negative.
  EXPECT_EQ(player->CalculateDamage(1, Fist(player)->atk), INT_MAX);
  Punch("Head");
  EXPECT_TRUE(bot->IsDie());
}

TEST_F(FighterTest, ThePlayerIsSparedUpToLevelSum1000) {
  Enter({.level = 1000});
  player->StatsComponent().Init("HP", 100);
  for (int hit = 1; hit <= 20; ++hit) {
    player->SubHealth(500);
    // A blow of 500 costs just 5, and health stops at 15: the 17th hit reaches that, and the last
    // three change nothing.
    EXPECT_EQ(Health(player), std::max(100 - 5 * hit, 15));
  }
  // One level higher the sparing ends, and a blow of 15 takes exactly the 15 left.
  DataManager::Instance().GameInfoPrefs().level = 1001;
  player->SubHealth(15);
  EXPECT_TRUE(player->IsDie());
}

TEST_F(FighterTest, ASecondSlowMotionDoesNotMoveTheEndOfTheFirst) {
  Enter();
  player->OnSlomotion();
  RunSeconds(0.3f);
  // Comes 0.3 seconds in. If it restarted the timer, the scale would still be 0.05 at 0.75
  // seconds, where the last check expects 1.
  player->OnSlomotion();
  RunSeconds(0.35f);
  EXPECT_EQ(Time::Scale(), 0.05f);
  RunSeconds(0.1f);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FighterTest, TheArmorLastsAMinute) {
  Enter();
  const float full = Health(player);
  player->BuffShield_Armor();
  RunSeconds(59.5f);
  player->SubHealth(10);
  EXPECT_EQ(Health(player), full);
  RunSeconds(1);
  player->SubHealth(10);
  EXPECT_LT(Health(player), full);
}

TEST_F(FighterTest, TheBotChasesFromAfarAndRestsAfterHitsEitherWay) {
  Enter();
  // The fighters stand 14 apart, yet the bot stays idle until Fight is called.
  player->transform().SetPosition({-7, 0, 0});
  bot->transform().SetPosition({7, 0, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(BotState(), "IdleState");

  bot->Fight();
  RunSeconds(0.5f);
  EXPECT_EQ(BotState(), "MoveState");

  // Being hit takes the bot's force away for about a second: it is zero after 0.9 and back after
  // 1.1.
  bot->OnHit({});
  RunSeconds(0.9f);
  EXPECT_EQ(bot->curForce, 0);
  RunSeconds(0.2f);
  EXPECT_GT(bot->curForce, 0);

  bot->onAttackTarget();
  // Landing a hit costs about half a second of rest, which a ResetForce in the middle must not cut
  // short.
  bot->ResetForce();
  RunSeconds(0.45f);
  EXPECT_EQ(bot->curForce, 0);
  RunSeconds(0.15f);
  EXPECT_GT(bot->curForce, 0);
}

TEST_F(FighterTest, AFighterThatFallsOutOfTheArenaEndsTheDuel) {
  Enter();
  bot->transform().SetPosition({0, -25, 0});
  RunFrames(3);
  EXPECT_EQ(GameManager::Instance().sceneName, SceneKeys::MainMenu);
}

using CopyComponentsTest = EngineTest;

TEST_F(CopyComponentsTest, ReplacesOnlyWhatTheSourceHas) {
  auto& source = Make<RigidBody>();
  source.mass = 3;
  source.object().Add<ConfigurableJoint>().yMotion = JointMotion::Locked;
  // Held as a Ref, which turns empty when the component is destroyed, so the replacement can be
  // seen below.
  const Ref<RigidBody> old = Make<RigidBody>();
  SceneObject& target = old->object();
  const Ref<BoxCollider> box = target.Add<BoxCollider>();

  auto& tool = Make<CopyComponents>();
  tool.tf_1 = source.transform();
  tool.tf_2 = target.transform();
  tool.CopyComponent();

  EXPECT_FALSE(old);
  // The source has no collider, so the target keeps its own.
  EXPECT_TRUE(box);
  EXPECT_EQ(target.Get<RigidBody>()->mass, 3);
  EXPECT_EQ(target.Get<ConfigurableJoint>()->yMotion, JointMotion::Locked);
}

}  // namespace
