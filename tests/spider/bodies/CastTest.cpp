/*
 * Checks the bodies of a rope level together: enemies and cannons that shoot, captives, and thrown
 * boxes. A test places its bodies, sets off the fight with StartFight and then waits for health,
 * bullets or popups to change. Bodies made with Instantiate belong to no level, while those from
 * Enemy, Ally and Spawn do, and several tests turn on that difference. Fights can slow the game
 * down, so waits for damage are measured in real time.
 */
#include "data/DataManager.h"
#include "data/keys/PoolKeys.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "meta/screens/PopupLose.h"
#include "meta/screens/PopupWin.h"
#include "spider/bodies/AllySpider.h"
#include "spider/bodies/EnemySpider.h"
#include "spider/bodies/RopeRoom.h"
#include "spider/bodies/SkillSpider.h"

namespace {

using namespace content::rope;

class RopeCastTest : public RopeRoom {
protected:
  // Counts the bullets in flight, not those fired so far: one that has hit something no longer
  // counts.
  static int Shots() { return Pools::SpawnedCount(PoolKeys::Bullet); }
  /// Real seconds until the body next loses health; 0 if it does not.
  float UntilHurt(const HeroBaseSpider& body, float limit = 8) {
    const double start = Time::RealNow();
    const float health = Health(body);
    // Running into the limit gives 0, so a test compares with 0 to say that the body was not hurt.
    return RunUntil([&] { return Health(body) < health; }, limit) ? float(Time::RealNow() - start) : 0;
  }
};

TEST_F(RopeCastTest, AnEnemyHoldsItsFireUntilTheFightAndThenShootsEveryFiveSeconds) {
  DataManager::Instance().GameInfoPrefs().level_Spider = 3;
  const auto& enemy = dynamic_cast<EnemySpider&>(Enemy(-6));
  EXPECT_EQ(UntilHurt(*hero), 0);

  StartFight();
  // Two levels past the first add 20 each: 140 plus the hero's own hp.
  EXPECT_EQ(Health(enemy), 100 + 2 * 20 + enemy.materialPrefs->heroPrefs.hp);
  // A round number makes the fifths easy to follow: 100 loses 20, and the 80 left loses 16, which
  // gives 64.
  hero->HealthComponent().SetCurrentHealth(100);
  EXPECT_NEAR(UntilHurt(*hero), 6.5f, 0.5f);
  EXPECT_EQ(Health(*hero), 80);
  EXPECT_TRUE(IsMirrored(enemy));
  EXPECT_NEAR(UntilHurt(*hero), 5, 0.1f);
  EXPECT_EQ(Health(*hero), 64) << "a fifth of what is left";
  EXPECT_EQ(Shots(), 0);
  RunSeconds(0.5f);
  EXPECT_EQ(StateOf(enemy), "IdleState");
  EXPECT_TRUE(enemy.CheckRayCast(*hero));
}

TEST_F(RopeCastTest, AnEnemyShootsAtOnceAtAHeroThatComesInRangeButWallsStopItsBolts) {
  const auto& enemy = dynamic_cast<EnemySpider&>(Enemy(11));
  // Stands between the enemy at 11 and the place at 4 to which the hero is moved later.
  Wall({7, 2}, {1, 4});
  StartFight();
  RunSeconds(6);
  EXPECT_EQ(Shots(), 0);

  hero->transform().SetPosition({4, kStanding, 0});
  // The time is well under the five seconds between shots, so the enemy does not wait out an
  // interval once the hero is in range.
  ASSERT_TRUE(RunUntil([] { return Shots() == 1; }, 1.5f));
  EXPECT_EQ(UntilHurt(*hero, 1), 0);
  // The bolt was used up by the wall.
  EXPECT_EQ(Shots(), 0);
  EXPECT_FALSE(enemy.CheckRayCast(*hero));
}

TEST_F(RopeCastTest, AGuardShootsTheCaptiveOnItsLeftAndTenHitsLoseTheLevel) {
  const HeroBaseSpider& left = Ally(4);
  const HeroBaseSpider& right = Ally(8);
  // Two units from either captive, so distance cannot decide between them.
  Enemy(6);
  StartFight();
  EXPECT_EQ(Health(left), 10 * 20);
  EXPECT_LT(UntilHurt(left), 1.5f);
  // Starts at 2 because the first hit was awaited above. Captives lose a flat 20 each time, so 200
  // lasts for exactly ten.
  for (int hit = 2; hit <= 10; ++hit) {
    EXPECT_FALSE(left.IsDie());
    EXPECT_GT(UntilHurt(left), 0);
  }
  EXPECT_TRUE(left.IsDie());
  EXPECT_TRUE(left.virtualCamera->IsActive());
  EXPECT_EQ(Health(right), FullHealth(right));
  EXPECT_TRUE(RunUntil([] { return bool(SceneObject::Find<PopupLose>()); }, 7));
}

TEST_F(RopeCastTest, ARescuedAllyIsLiftedThroughTheCeilingAndItsGuardTurnsOnTheHero) {
  const auto& ally = dynamic_cast<AllySpider&>(Ally(4));
  const HeroBaseSpider& guard = Enemy(6);
  StartFight();
  RunFrames(5);
  Hold(ally.Position());
  ASSERT_TRUE(RunUntil([&] { return ally.IsDie(); }));
  // The far end of the line is where the ally is going, and is read now to compare with where it
  // ends up.
  const Vec3 top = ally.lineRenderer->Position(1);
  EXPECT_NEAR(top.y, kStanding + 20, 0.3f);
  EXPECT_EQ(top.z, -1);
  EXPECT_TRUE(Heard("princess"));
  EXPECT_TRUE(std::ranges::none_of(ally.spines, [](const auto& bond) { return bond->IsActive(); }));

  // The lift takes three seconds: just before that the ally is still there with the line attached,
  // and just after it is hidden at the top. The guard has already picked its new target.
  RunSeconds(2.9f);
  EXPECT_EQ(ally.lineRenderer->Position(0), ally.Position());
  EXPECT_EQ(guard.FinderComponent().Target(), Ref<Actor>(hero));
  RunSeconds(0.2f);
  EXPECT_FALSE(ally.object().IsActive());
  EXPECT_LT(glm::distance(ally.Position(), top), 0.01f);
}

TEST_F(RopeCastTest, AnEnemyThatDiesTwiceIsCountedOnceAndVanishes) {
  HeroBaseSpider& first = Enemy(11);
  HeroBaseSpider& last = Enemy(-11);
  StartFight();
  first.ApplyDamage(1e6f);
  // If this second blow counted as another death, both enemies would be down and the win popup
  // would appear during the four seconds below.
  first.ApplyDamage(1);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
  ASSERT_TRUE(RunUntil([&] { return !first.object().IsActive(); }));
  EXPECT_EQ(Pools::SpawnedCount(PoolKeys::Hit), 1);
  RunSeconds(4);
  EXPECT_EQ(Pools::SpawnedCount(PoolKeys::Hit), 0);
  EXPECT_FALSE(SceneObject::Find<PopupWin>());

  last.ApplyDamage(1e6f);
  EXPECT_TRUE(RunUntil([] { return bool(SceneObject::Find<PopupWin>()); }, 7));
}

TEST_F(RopeCastTest, BodiesThatNoLevelHasBoundDieQuietly) {
  for (const Template& recipe : {EnemyTemplate(), AllyTemplate(), CannonTemplate()}) {
    // Instantiated directly, so no level knows the body; its death must then cause neither slow
    // motion nor a lost level.
    HeroBaseSpider& body = *Instantiate(recipe, Vec3(8, kStanding, 0)).Get<HeroBaseSpider>();
    RunFrames();
    body.ApplyDamage(100);
    EXPECT_TRUE(body.IsDie()) << recipe.path;
  }
  EXPECT_EQ(Time::Scale(), 1);
  RunSeconds(7);
  EXPECT_FALSE(SceneObject::Find<PopupLose>());
}

TEST_F(RopeCastTest, ABoxHurtsOnlyWithinTwoSecondsOfItsLastThrow) {
  const HeroBaseSpider& enemy = Enemy(11);
  SkillSpider& box = *Place(AddBox, {-6, 0.5f}).Get<SkillSpider>();
  StartFight();
  // Puts the box on the enemy for three frames so that the contact registers, then takes it back
  // to keep it clear of the enemy during the next throws.
  const auto meetEnemy = [&] {
    box.transform().SetPosition(enemy.Position());
    RunFrames(3);
    box.transform().SetPosition({-6, 0.5f, 0});
  };

  box.ThrowSkill({});
  RunSeconds(2.1f);
  meetEnemy();
  EXPECT_FALSE(enemy.IsDie());

  // The box meets the enemy three seconds after the first of these throws but 1.5 after the
  // second, so it hurts only if each throw restarts the two seconds.
  for (int i = 0; i < 2; ++i) {
    box.ThrowSkill({});
    RunSeconds(1.5f);
  }
  meetEnemy();
  EXPECT_TRUE(enemy.IsDie());
}

TEST_F(RopeCastTest, OnlyABoundCannonFiresAndItsShellFollowsTheHero) {
  Instantiate(CannonTemplate(), Vec3(-5, kCannonHalfHeight, 0));
  const HeroBaseSpider& cannon = Spawn(CannonTemplate(), 7, kCannonHalfHeight);
  StartFight();
  EXPECT_EQ(Logged("234"), 1);
  hero->HealthComponent().SetCurrentHealth(50);
  ASSERT_TRUE(RunUntil([] { return Shots() > 0; }, 6));
  // Time for the unbound cannon to add a shot of its own, if it fired at all.
  RunSeconds(0.2f);
  EXPECT_EQ(Shots(), 1);

  // Draws the hero up and away from where the shell was aimed; being hit above a height of 10
  // shows that the shell followed.
  Hold({-2, 12});
  ASSERT_GT(UntilHurt(*hero, 4), 0);
  EXPECT_GT(hero->Position().y, 10);
  // A shell takes a fifth of full health, unlike a bolt, which takes a fifth of what is left. With
  // a full health of 100, 50 would drop to 30 and not to 40.
  EXPECT_EQ(Health(*hero), std::floor(50 - FullHealth(*hero) * 0.2f));
  EXPECT_EQ(Shots(), 0);

  LetGo();
  Hold(cannon.Position());
  EXPECT_TRUE(RunUntil([&] { return !cannon.object().IsActive(); }));
  EXPECT_EQ(Time::Scale(), 1) << "it is no enemy of the level's";
}

}  // namespace
