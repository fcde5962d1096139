/*
 * Drops weapon boxes into the duel scene and checks who receives which weapon, how the camera and
 * the off-screen sign treat a box, and how often each weapon is drawn. A box comes from the
 * template and needs Init, which also draws its weapon.
 */
#include <map>

#include "content/duel/Armoury.h"
#include "duel/DuelTest.h"
#include "duel/OffScreenSign.h"
#include "duel/weapons/WeaponBase.h"
#include "duel/weapons/WeaponBox.h"
#include "engine/render/Camera.h"

namespace {

using WeaponBoxTest = DuelTest;

TEST_F(WeaponBoxTest, OnlyThePlayerGetsTheChickenAndACatchInTheAirLeavesNoMark) {
  Enter();
  for (const auto& [fighter, expected] : {std::pair(player, "Chicken"), std::pair(bot, "Sword")}) {
    const Ref<WeaponBox> box =
        Instantiate(content::WeaponBoxTemplate(), fighter->head->Position() + kUp * 2.5f).Get<WeaponBox>();
    box->Init();
    // Set after Init, whose own draw would otherwise replace it.
    box->weaponType = WeaponType::weapon_4_chicken;
    RunSeconds(1);
    EXPECT_FALSE(box->object().IsActive());
    // The same box gives the player the chicken and the bot a sword.
    EXPECT_EQ(fighter->currentWeapon->object().Name(), expected);
  }
  EXPECT_FALSE(DataManager::Instance().TutorialPrefs().pickWeaponOneTimes);
}

TEST_F(WeaponBoxTest, TheCameraWatchesTheFallAndThenASignStandsInForABoxOutOfThePicture) {
  Enter();
  SceneObject& box = Instantiate(content::WeaponBoxTemplate(), {8, 7, 0});
  box.Get<WeaponBox>()->Init();
  const SceneObject& sign = *box.Get<OffScreenSign>()->look;
  const Camera& camera = *Camera::Main();
  const auto isSeen = [&](const SceneObject& object) {
    return camera.PixelRect().Contains(Vec2(camera.WorldToScreenPoint(object.transform().Position())));
  };
  // Five looks over the first 1.5 seconds, during which the box must stay in the picture and the
  // sign hidden.
  for (int glance = 0; glance < 5; ++glance) {
    RunSeconds(0.3f);
    EXPECT_TRUE(isSeen(box)) << glance;
    EXPECT_FALSE(sign.IsActive()) << glance;
  }

  // Landed in a corner, far from the fighters, it is let go.
  RunSeconds(3);
  EXPECT_FALSE(isSeen(box));
  EXPECT_TRUE(sign.IsActive());
  EXPECT_TRUE(isSeen(sign));

  // Back in the picture, the box needs no sign, which goes within a frame.
  box.transform().SetPosition({0, -3, 0});
  RunFrames();
  EXPECT_FALSE(sign.IsActive());
}

TEST_F(WeaponBoxTest, TheDrawFollowsTheDropRates) {
  Enter();
  WeaponBox& box = *Instantiate(content::WeaponBoxTemplate(), kUp * 7.f).Get<WeaponBox>();
  std::map<WeaponType, int> counts;
  for (int i = 0; i < 2000; ++i) {
    box.Init();
    ++counts[box.weaponType];
  }
  EXPECT_EQ(counts.size(), 4u);
  for (const auto& [weapon, count] : counts) {
    // The chicken is drawn once in ten and the other three weapons three times in ten each. For
    // 600 of 2000 the standard deviation is about 20, so 70 allows more than three of them.
    EXPECT_NEAR(count, weapon == WeaponType::weapon_4_chicken ? 200 : 600, 70);
  }
}

}  // namespace
