/*
 * Lets bodies touch bombs and saws and checks who is hurt, by how much and how often. Traps are
 * placed straight onto bodies or into the hero's path, and health is compared after enough frames
 * for the contact. The last test watches only the turning of a saw.
 */
#include "data/keys/PoolKeys.h"
#include "framework/events/GameEvents.h"
#include "spider/bodies/RopeRoom.h"
#include "spider/hazards/Traps.h"

namespace {

using namespace content::rope;
using TrapsTest = RopeRoom;

TEST_F(TrapsTest, ABombHurtsOnlyTheFirstHeroOrEnemyToTouchIt) {
  const HeroBaseSpider& ally = Ally(-6);
  const HeroBaseSpider& one = Enemy(10);
  const HeroBaseSpider& other = Enemy(11);
  StartFight();
  std::vector<Vec2> shakes;
  Server::Get<OnShakeCamera>().AddListener(
      [&](float intensity, float time) { shakes.emplace_back(intensity, time); });

  const SceneObject& dud = Place(AddBomb, {-6, 0.5f});
  // Halfway between the enemies at 10 and 11, so both are within its reach and yet only one may
  // pay.
  const SceneObject& bomb = Place(AddBomb, {10.5f, 0.5f});
  RunFrames(3);
  EXPECT_TRUE(dud.IsActive());
  EXPECT_EQ(Health(ally), FullHealth(ally));
  EXPECT_FALSE(bomb.IsActive());
  EXPECT_NEAR(Health(one), FullHealth(one) * 0.7f, 1);
  EXPECT_EQ(Health(other), FullHealth(other));
  EXPECT_EQ(shakes, std::vector{Vec2(10, 0.3f)});
  EXPECT_TRUE(Heard("boom"));

  hero->HealthComponent().SetCurrentHealth(55);
  Place(AddBomb, {0, 5});
  Hold({0, 12});
  RunSeconds(5);
  // A bomb takes three tenths of the health that is left, not of full health: 55 * 0.7 = 38.5,
  // which ends as 38.
  EXPECT_EQ(Health(*hero), 38);
  EXPECT_EQ(CallArgs("vibrate", ":200}").size(), 1u);
  EXPECT_EQ(Pools::SpawnedCount(PoolKeys::Hit), 0);
}

TEST_F(TrapsTest, ASawTakesATenthOfTheHerosFullHealthAtEachNewTouch) {
  const HeroBaseSpider& enemy = Enemy(11);
  StartFight();
  hero->HealthComponent().SetMaxHealth(100);
  hero->HealthComponent().SetCurrentHealth(60);
  Place(AddSaw, {11, 0}, 1.f);
  Place(AddSaw, {0, 0}, 1.f);
  RunSeconds(1);
  // A whole second of contact costs one tenth of 100 once, not once a frame.
  EXPECT_EQ(Health(*hero), 50);

  // Lifting the hero off the saw ends the contact, and its fall back makes a new one: 50 becomes
  // 40.
  hero->transform().SetPosition({0, 3, 0});
  RunSeconds(2);
  EXPECT_EQ(Health(*hero), 40);
  EXPECT_EQ(Health(enemy), FullHealth(enemy));
}

TEST_F(TrapsTest, ASawStartsEachTurnFromZero) {
  SceneObject& saw = Place(AddSaw, {5, 5}, 1.f);
  // Gives 100 degrees a frame. After 300 the next step would reach 400, and the saw goes to 0, not
  // on to 40.
  saw.Get<SawSpider>()->speed = 100 / kFrame;
  for (const float angle : {100, 200, 300, 0, 100}) {
    RunFrames();
    EXPECT_NEAR(saw.transform().LocalEulerAngles().z, angle, 0.1f);
  }
}

}  // namespace
