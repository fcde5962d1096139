/*
 * Plays short fights in a real level and checks how the hero gets its stats, strikes, throws boxes
 * and dies. A test usually places its bodies, starts the fight and then steers with a held finger.
 * From there states and clip events run on as frames pass, so the tests wait for a condition under
 * a time limit and look at what holds at that moment.
 */
#include "data/DataManager.h"
#include "data/keys/PoolKeys.h"
#include "data/keys/TagKeys.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "meta/screens/PopupLose.h"
#include "spider/bodies/RopeRoom.h"

namespace {

using content::rope::AddBox;

class PlayerSpiderTest : public RopeRoom {
protected:
  // Returns on the first frame of the attack, before the blow has landed, so a test can look at
  // the time between the two. After five seconds without an attack it gives up and returns false.
  bool UntilAttack() {
    return RunUntil([&] { return hero->IsAttacking(); });
  }
  bool UntilDead(const HeroBaseSpider& body, float seconds = 5) {
    return RunUntil([&] { return body.IsDie(); }, seconds);
  }
  /// Keeps the level from being won.
  void AddDistantEnemy() { Enemy(-11); }
};

TEST_F(PlayerSpiderTest, TheFightBringsGravityAndTheHerosOwnStats) {
  GameMaterialsPrefs& owned = DataManager::Instance().GameMaterials();
  owned.levelHP_Spider = 2;
  owned.levelAtk_Spider = 3;
  hero->materialPrefs->heroPrefs.hp = 7;
  hero->materialPrefs->heroPrefs.atk = 2;
  hero->transform().SetPosition({0, 5, 0});
  RunSeconds(1);
  // Before the fight the hero hangs in the air where it was put, even after a full second.
  EXPECT_EQ(hero->Position().y, 5);

  StartFight();
  RunSeconds(2);
  EXPECT_NEAR(hero->Position().y, kStanding, 0.05f);
  // Base value, upgrades and the hero's own points add up: 100 + 40 + 7 = 147 health, and (30 + 18
  // + 2) * 100000 = 5000000 damage.
  EXPECT_EQ(Health(*hero), 100 + 2 * 20 + 7);
  EXPECT_EQ(hero->GetDamage(), (30 + 3 * 6 + 2) * 100000);
}

TEST_F(PlayerSpiderTest, AHugeAttackSaturates) {
  // 30000 * 100000 is already 3000000000, beyond the 2147483647 that an int can hold, so the
  // damage must stop at that limit instead of wrapping round.
  hero->materialPrefs->heroPrefs.atk = 30000;
  StartFight();
  EXPECT_EQ(hero->GetDamage(), float(std::numeric_limits<int>::max()));
}

TEST_F(PlayerSpiderTest, PunchesAnEnemyAboveAndKnocksItAway) {
  AddDistantEnemy();
  // A ledge from x = 4 to 8 with its top at y = 2, so the enemy at x = 4.5 stands near its left
  // edge, above the hero.
  Wall({6, 1}, {4, 2});
  HeroBaseSpider& enemy = Enemy(4.5f, 2 + kStanding);
  StartFight();
  Hold(enemy.Position());
  ASSERT_TRUE(UntilAttack());
  EXPECT_EQ(StateOf(*hero), "AttackState");
  EXPECT_FALSE(IsMirrored(*hero));
  EXPECT_FALSE(rope->IsSwing());
  EXPECT_FALSE(enemy.IsDie()) << "the blow lands with its clip's event";

  LetGo();
  Hold({0, 12});
  EXPECT_EQ(StateOf(*hero), "AttackState") << "fingers are ignored meanwhile";

  ASSERT_TRUE(UntilDead(enemy, 0.5f));
  EXPECT_LT(Health(enemy), 0);
  EXPECT_EQ(Pools::SpawnedCount(PoolKeys::Hit), 1);
  EXPECT_TRUE(Heard("attackEnemy"));
  EXPECT_EQ(CallArgs("vibrate", ":500}").size(), 1u);
  // The hero comes from the left, so the knock must send the body to the right. The frames give
  // physics time to apply it.
  RunFrames(3);
  EXPECT_GT(enemy.rb->Velocity().x, 3);
  EXPECT_TRUE(RunUntil([&] { return StateOf(*hero) == "FallState"; }));
}

TEST_F(PlayerSpiderTest, KicksEnemiesThatItFallsOnOneAfterTheOther) {
  AddDistantEnemy();
  // The hero drops at x = 5, which is 0.6 from the left enemy and 0.8 from the right one, so the
  // left one is kicked first.
  const HeroBaseSpider& left = Enemy(4.4f);
  const HeroBaseSpider& right = Enemy(5.8f);
  hero->transform().SetPosition({5, 4, 0});
  StartFight();
  ASSERT_TRUE(UntilAttack());
  EXPECT_EQ(StateOf(*hero), "SkillState");
  // A strike to the left is mirrored and one to the right is not. Falling goes the other way
  // round: there a flight to the right is mirrored.
  EXPECT_TRUE(IsMirrored(*hero));
  ASSERT_TRUE(UntilDead(left));
  EXPECT_FALSE(right.IsDie());
  EXPECT_TRUE(UntilDead(right));
}

TEST_F(PlayerSpiderTest, WhileABodyIsHookedOthersArePassedBy) {
  AddDistantEnemy();
  const HeroBaseSpider& ally = Ally(11);
  StartFight();
  Hold(ally.Position());
  // Placed after the rope has caught the ally. Earlier it would have stood in the rope's way and
  // been hooked itself.
  const HeroBaseSpider& between = Enemy(2);
  ASSERT_TRUE(UntilDead(ally));
  EXPECT_GT(hero->Position().x, 3);
  EXPECT_FALSE(between.IsDie());
}

TEST_F(PlayerSpiderTest, ThrowsAHookedBoxAtTheNearestEnemyAndKillsIt) {
  const HeroBaseSpider& far = Enemy(-11);
  const HeroBaseSpider& near = Enemy(11);
  const SceneObject& box = Place(AddBox, {1.4f, 0.5f});
  StartFight();
  RunSeconds(0.5f);
  EXPECT_FALSE(hero->IsAttacking()) << "a touch is not enough";

  // From x = 0.05 the enemy at 11 is 10.95 away and the one at -11 is 11.05 away, which settles
  // which of them is nearest.
  hero->transform().SetPosition({0.05f, kStanding, 0});
  RunSeconds(0.2f);
  Hold(box.transform().Position());
  ASSERT_TRUE(UntilAttack());
  EXPECT_EQ(StateOf(*hero), "AttackState_2");
  // This collider is off during the throw and must be on again afterwards, or the hero would be
  // left without it for the rest of the fight.
  EXPECT_FALSE(hero->enviromentCollider->IsEnabled());
  ASSERT_TRUE(UntilDead(near));
  EXPECT_FALSE(far.IsDie());
  EXPECT_FALSE(box.IsActive());
  EXPECT_TRUE(Heard("throw"));
  EXPECT_TRUE(Heard("box"));
  EXPECT_TRUE(hero->enviromentCollider->IsEnabled());
  EXPECT_NEAR(hero->Position().y, kStanding, 0.05f) << "the floor held it throughout";
}

TEST_F(PlayerSpiderTest, AimsABoxAtAnEnemyInSightRatherThanANearerOneBehindAWall) {
  const HeroBaseSpider& hidden = Enemy(-5);
  const HeroBaseSpider& seen = Enemy(11);
  // The wall spans x = -3.5 to -2.5 and rises to y = 4, so it cuts the line to the enemy at -5,
  // although that one is nearer than the enemy at 11.
  Wall({-3, 2}, {1, 4});
  const SceneObject& box = Place(AddBox, {3, 0.5f});
  StartFight();
  Hold(box.transform().Position());
  ASSERT_TRUE(UntilDead(seen));
  RunSeconds(0.5f);
  EXPECT_EQ(hero->FinderComponent().Target().Get(), &hidden) << "the last one left, though out of sight";
}

TEST_F(PlayerSpiderTest, WithNobodyToThrowItAtABoxStaysHooked) {
  const SceneObject& box = Place(AddBox, {4, 0.5f});
  StartFight();
  Hold(box.transform().Position());
  RunSeconds(2);
  EXPECT_EQ(StateOf(*hero), "SwingState");
  EXPECT_TRUE(rope->target);
}

TEST_F(PlayerSpiderTest, ABlowLandsEvenIfTheFinderHasLostItsTarget) {
  const HeroBaseSpider& enemy = Enemy(4);
  // With the search left on, the finder could pick the enemy again after the target is cleared
  // below.
  hero->FinderComponent().SetAutoFindTarget(false);
  StartFight();
  Hold(enemy.Position());
  ASSERT_TRUE(UntilAttack());
  // Cleared after the attack has begun and before its blow, which must still reach the body it was
  // meant for.
  hero->FinderComponent().StoreTarget({});
  EXPECT_TRUE(UntilDead(enemy));
}

TEST_F(PlayerSpiderTest, TaggedCollidersWithoutABodyAreIgnored) {
  StartFight();
  for (const char* tag : {TagKeys::Enemy, TagKeys::Ally, TagKeys::SkillSpider}) {
    SceneObject& decoy = SceneObject::Create("Decoy");
    decoy.SetTag(tag);
    // The decoys lie right on the hero, so their triggers overlap it at once. A tag alone must not
    // start an attack or a rescue.
    decoy.transform().SetPosition(hero->Position());
    decoy.Add<SphereCollider>().isTrigger = true;
  }
  RunSeconds(0.2f);
  EXPECT_EQ(StateOf(*hero), "FallState");
}

TEST_F(PlayerSpiderTest, DeathDropsTheRopeForGoodAndLosesTheLevel) {
  const HeroBaseSpider& ally = Ally(10);
  StartFight();
  // Hooking switches the hero's trigger off for a moment, and the end of that must not bring it back.
  Hold(ally.Position());
  // Hooks again by a direct call and kills the hero with no frame between, so that death falls
  // inside that moment.
  hero->spiderMovement->OnRayCastToTarget({.collider = ally.collider, .transform = ally.transform()}, kRight);
  hero->ApplyDamage(Health(*hero));
  EXPECT_TRUE(hero->IsDie());
  EXPECT_FALSE(rope->IsSwing());
  EXPECT_FALSE(hero->objStats->IsActive());

  LetGo();
  Hold({0, 12});
  EXPECT_FALSE(rope->IsSwing());
  // Puts the dead hero right on the ally, where a live one would rescue it.
  hero->transform().SetPosition(ally.Position());
  EXPECT_TRUE(RunUntil([] { return bool(SceneObject::Find<PopupLose>()); }));
  EXPECT_FALSE(ally.IsDie()) << "the dead rescue nobody";
}

}  // namespace
