/*
 * Checks how a bullet finds its parts, how a homing missile steers, and when a pooled effect
 * returns to its pool. The tests run simulated time and then compare positions or the pool's
 * count.
 */
#include "actors/bullets/Bullet.h"
#include "actors/bullets/BulletParts.h"
#include "actors/bullets/Bullet_HomingMissile.h"
#include "actors/bullets/DelayDespawn.h"
#include "engine/core/Pools.h"
#include "support/EngineTest.h"

namespace {

using BulletTest = EngineTest;

TEST_F(BulletTest, UsesThePartsThatItHasAndNullPartsForTheRest) {
  Bullet& bullet = Make<BulletMovementComponent>().object().Add<Bullet>();
  EXPECT_THROW(bullet.BulletDamageComponent().Damage(), std::logic_error);
  bullet.BulletMovementComponent().MoveTweeningBaseSpeed({60, 0, 0}, {}, Ease::Linear);
  RunSeconds(1);
  // Linear easing has covered a quarter of the way to 60 after one second.
  EXPECT_NEAR(bullet.Trans().Position().x, 15, 0.3f);
}

TEST_F(BulletTest, AHomingMissileTurnsTowardsItsTargetAndOutlivesIt) {
  auto& missile = Make<Bullet_HomingMissile>();
  SceneObject& target = SceneObject::Create("Target");
  target.transform().SetPosition({1000, 0, 0});
  missile.Init(target.transform());
  missile.Move();
  RunFrames();
  // The target lies at a yaw of 90 degrees, and one frame turns the missile by a twelfth of that,
  // 7.5 degrees.
  EXPECT_NEAR(missile.transform().EulerAngles().y, 90.0f / 12, 0.1f);
  DestroyNow(target);
  RunSeconds(1);
  EXPECT_NEAR(glm::length(missile.transform().Position()), 5.08f, 0.05f);
}

TEST_F(BulletTest, TheDespawnDelayStartsAgainWithEachSpawn) {
  const Template spark{"Spark", [](SceneObject& root) { root.Add<DelayDespawn>().poolKey = "Hit"; }};
  SceneObject& first = Pools::Spawn("Hit", spark);
  RunSeconds(1);
  Pools::Despawn("Hit", first);
  Pools::Spawn("Hit", spark);
  // This is 2.9 s after the first spawn but 1.9 s after the second. A delay still counting from
  // the first would have ended by now.
  RunSeconds(1.9f);
  EXPECT_EQ(Pools::SpawnedCount("Hit"), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(Pools::SpawnedCount("Hit"), 0);
}

}  // namespace
