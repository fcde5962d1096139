/*
 * Fights duels with chosen weapons and checks their damage and motion, the falling boxes, the
 * upgrades and the buffs. EnterDuel launches the game and builds the driver, so it comes before
 * anything that uses `duel`; FightWith calls it, picks the weapon and starts the fight. From then
 * on a callback after each frame turns the bot's lost health into entries of `blows`, and the
 * tests look there for the exact damage that WeaponDamage works out. Player and Bot look the
 * fighters up afresh on each call, so they hold across launches.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "duel/Attacker.h"
#include "duel/Defender.h"
#include "duel/HeroRagdollBase.h"
#include "duel/weapons/WeaponBase.h"
#include "duel/weapons/WeaponBox.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "playtest/DuelPlayer.h"
#include "playtest/Routes.h"
#include "support/PlayTest.h"

using playtest::DuelPlayer;
using playtest::View;
using testing::AnyOf, testing::Contains, testing::EndsWith, testing::IsEmpty, testing::IsSupersetOf,
    testing::Not, testing::Value;

namespace {

constexpr auto kIdle = DuelPlayer::Style::Idle;

// These are the texts on the cells of the choice. The held object has a name of its own, such as
// "Gloves" for the first.
constexpr std::string_view kGloves = "POWER GLOVE", kSword = "SPIN SWORD", kShield = "SHIELD",
                           kChicken = "CHICKEN";

class WeaponsTest : public PlayTest {
protected:
  /// Up to the upgrade view. At this level the bot lasts long enough for anything to be tried on it.
  void EnterDuel(const Progress& progress = {.level = 41}) {
    // The old driver was built on the previous game, so it goes before the next launch.
    duel.reset();
    LaunchToMenu(progress);
    playtest::GoToFight(*game);
    duel.emplace(*game);
    duel->afterFrame = [this] { NoteBlow(); };
  }

  /// Starts a fight with that weapon. Since one of the four is always left out, it may take several runs.
  void FightWith(std::string_view weapon) {
    // Each failed attempt moves on to the next seed, since the same seed would repeat the same
    // offer. The seed that works is kept.
    for (int attempt = 0; attempt < 8; ++attempt, ++options.engine.seed) {
      EnterDuel();
      Tap("PopupGamePlayRagdoll.ButtonTapToPlay");
      auto cells = WaitUntil([](const View& view) { return view.HasText("SELECT"); }).texts;
      // With all other texts gone, a name's position is its cell's index. If SHIELD, SPIN SWORD
      // and CHICKEN remain, the sword is found at 1 and the second cell is tapped.
      std::erase_if(cells,
                    [](auto& text) { return !Value(text, AnyOf(kGloves, kSword, kShield, kChicken)); });
      if (const auto cell = std::ranges::find(cells, weapon); cell != cells.end()) {
        Tap("ItemWeapon.ButtonClick", cell - cells.begin());
        duel->Begin();
        // Blows are counted from the health at the start of the fight.
        botHealth = Health(Bot());
        return;
      }
    }
    throw std::runtime_error("The weapon is never offered");
  }

  // The direction is worked out from the player's present position, so it must be called again for
  // each frame of the way. Depth is dropped, as steering is flat.
  void SteerTo(Vec3 goal) { duel->Steer(Normalized(Vec2(goal - Player().rigidbody->Position()))); }

  /// Darts in and out of a long weapon's reach until `isDone`, for half a minute at most.
  void FenceUntil(const std::function<bool()>& isDone) {
    for (int frame = 0; frame < 30 * 60 && !isDone(); ++frame) {
      // The goal lies to the bot's left and moves with it: 5 units away for 60 frames, then 2.5
      // units for the next 60.
      SteerTo(Bot().rigidbody->Position() - kRight * (frame % 120 < 60 ? 5.f : 2.5f));
    }
  }

  void WatchVideoFor(std::string_view handler) {
    Step(1);  // For the next video to load.
    Tap(handler);
    // Gives the advert time to open. Otherwise the wait below could end at once, before there is
    // an advert to wait for.
    Step(0.5);
    WaitUntil([](const View& view) { return !view.advert; });
    Step(0.1);
  }

  // The search may return either fighter, so the other one is reached through its opponent.
  static HeroRagdollBase& Player() {
    HeroRagdollBase& either = *SceneObject::Find<HeroRagdollBase>();
    return either.IsPlayer() ? either : either.Opponent();
  }
  static HeroRagdollBase& Bot() { return Player().Opponent(); }
  static int Health(HeroRagdollBase& fighter) { return Saturate(fighter.HealthComponent().CurrentHealth()); }
  static std::string Held(HeroRagdollBase& fighter) { return fighter.currentWeapon->object().Name(); }

  /// Of the player's weapon, whose row adds `skillRate` percent.
  static int WeaponDamage(int skillRate, int multiplier = 1) {
    // Whole-number division cuts off fractions, so the order counts. With a base of 24 and a rate
    // of 100, the sum is 48 and the damage 144 / 10 = 14; a multiplier of 3 gives 432 / 10 = 43,
    // not 42.
    const int base = Player().CalculateAtk(Player().StatsRow());
    return 3 * (base + base * skillRate / 100) * multiplier / 10;
  }

  std::optional<DuelPlayer> duel;
  std::vector<int> blows;   ///< What the bot has lost, frame by frame.
  int blowsOutOfReach = 0;  ///< Those that no fist or foot was near enough to deal.

private:
  void NoteBlow() {
    // The exchange stores the present health and returns the last one, so 100 followed by 88
    // records a blow of 12. Hits within one frame merge into one entry, and a rise in health only
    // moves the baseline.
    if (const int loss = std::exchange(botHealth, Health(Bot())) - Health(Bot()); loss > 0) {
      blows.push_back(loss);
      blowsOutOfReach += !IsLimbOnBot();
    }
  }

  // Looks for a collider of the bot within 0.6 units of any of the player's limbs. When there is
  // none, the blow must have come from something with a longer reach.
  static bool IsLimbOnBot() {
    for (const Ref<Attacker>& limb : Player().object().GetAllInChildren<Attacker>()) {
      for (const Ref<Collider>& near : Use<Physics>().OverlapSphere(limb->transform().Position(), 0.6f)) {
        if (const auto fighter = Defender::FighterOf(*near); fighter && !fighter->IsPlayer()) {
          return true;
        }
      }
    }
    return false;
  }

  // Zero until a fight sets it. The first frame then gives a negative loss, which is not recorded.
  int botHealth = 0;
};

TEST_F(WeaponsTest, TheGlovesDropAFistAfterThreeSecondsAndOneMoreForEachPress) {
  FightWith(kGloves);
  EXPECT_EQ(Held(Player()), "Gloves");
  EXPECT_THAT(Held(Bot()), AnyOf("Sword", "Shield"));

  duel->Fight(kIdle, 2.8);
  // At 2.8 seconds the first fist is still to come. The two blows expected later are that one and
  // the one from the press.
  EXPECT_THAT(blows, Not(Contains(WeaponDamage(100))));
  Tap("PopupGamePlayRagdoll.ButtonSkill");
  duel->Fight(kIdle, 4);
  EXPECT_THAT(blows, Contains(WeaponDamage(100)).Times(2));
}

TEST_F(WeaponsTest, TheShieldHitsAndComesBackToTheHand) {
  FightWith(kShield);
  duel->Fight(kIdle, 7.5);
  EXPECT_THAT(blows, Contains(WeaponDamage(80)).Times(1));
  EXPECT_EQ(Player().currentWeapon->transform().LocalPosition(), Vec3(0));
}

TEST_F(WeaponsTest, TheSwordSpinsSettlesAndCutsBeyondArmsReach) {
  FightWith(kSword);
  const Transform& sword = Player().currentWeapon->transform();
  duel->Fight(kIdle, 3.2);
  // The first look falls in the middle of the spin, the second 7.8 seconds into the fight, when
  // the sword must be back at no rotation at all.
  EXPECT_NE(sword.LocalRotation(), Quat());
  duel->Fight(kIdle, 4.6);
  EXPECT_EQ(sword.LocalRotation(), Quat());
  FenceUntil([this] { return blowsOutOfReach > 0; });
  EXPECT_GT(blowsOutOfReach, 0);
}

TEST_F(WeaponsTest, TheChickenHitsWhatItTouches) {
  FightWith(kChicken);
  EXPECT_THAT(Calls("vibrator"), IsEmpty()) << "nothing is hit before the fight";
  EXPECT_TRUE(duel->Fight(kIdle, 5).botArrivesAt);
  FenceUntil([this] { return Value(blows, Contains(WeaponDamage(150))); });
  EXPECT_THAT(blows, Contains(WeaponDamage(150)));
}

TEST_F(WeaponsTest, ABoxFallsAndGivesItsWeaponToWhoeverTakesIt) {
  FightWith(kGloves);

  // Keeps the player up in a corner, away from the floor where boxes come to rest, for up to 3600
  // frames until one has landed.
  const auto awaitLanding = [&] {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      SteerTo({-8, 7, 0});
      if (const auto box = SceneObject::Find<WeaponBox>(); box && box->objLanded->IsActive()) {
        return box;
      }
    }
    throw std::runtime_error("No box lands");
  };

  for (const bool isFirst : {true, false}) {
    const Ref<WeaponBox> box = awaitLanding();
    EXPECT_NEAR(box->transform().Position().y, -8.3f, 0.15f);
    const bool isChicken = box->weaponType == WeaponType::weapon_4_chicken;
    // A reference, so that it reads the flag before the pick here and after it at the end of the
    // loop.
    const bool& wasPicked = Data().TutorialPrefs().pickWeaponOneTimes;
    // The first box is free. The second asks for a video only if the first pick set the flag, and
    // never for a chicken.
    EXPECT_EQ(box->objVideo->IsActive(), !isFirst && wasPicked && !isChicken);

    // A reference turns empty once its weapon is gone, so the empty one of the two tells who took
    // the box.
    const Ref<WeaponBase> held[] = {Player().currentWeapon, Bot().currentWeapon};
    for (int frame = 0; frame < 60 * 30 && box->object().IsActive(); ++frame) {
      SteerTo(box->transform().Position());
    }
    Step();
    ASSERT_NE(bool(held[0]), bool(held[1])) << "one of the two has swapped weapons";
    HeroRagdollBase& taker = held[0] ? Bot() : Player();
    EXPECT_THAT(taker.GetWeapon(box->weaponType).path, EndsWith(Held(taker)));
    EXPECT_TRUE(wasPicked || isChicken);
  }
}

TEST_F(WeaponsTest, UpgradesByGoldAndByVideoCountInTheFight) {
  EnterDuel({.level = 2, .gold = 100});
  // Both values are read before any upgrade, as the base for the sums at the end.
  const int health = Health(Player());
  const int attack = Player().CalculateAtk(Player().StatsRow());

  Tap("HP_Upgrade_Ragdoll.ButtonUpgradeGold");
  Tap("Atk_Upgrade_Ragdoll.ButtonUpgradeGold");
  EXPECT_EQ(Data().GameCurrencyPrefs().gold, 0);
  WatchVideoFor("HP_Upgrade_Ragdoll.ButtonUpgradeVideo");
  WatchVideoFor("Atk_Upgrade_Ragdoll.ButtonUpgradeVideo");
  // Each value rises once by gold and once by video: two steps of 20 make +40 health, two of 6
  // make +12 attack, and level 1 becomes 3.
  EXPECT_THAT(Look().texts, IsSupersetOf({"Power +40", "+20 Level 3", "Power +12", "+6 Level 3"}));
  EXPECT_THAT(Calls("analytics"), IsSupersetOf({"video_ragdoll_up_hp", "video_ragdoll_up_atk"}));

  duel->Begin();
  EXPECT_EQ(Health(Player()), health + 40);
  EXPECT_EQ(Player().object().GetInChildren<ArmWeapon>()->atk, attack + 12);
}

TEST_F(WeaponsTest, TheArmorBuffStopsAllDamageAndIsTheOnlyBuffOfTheFight) {
  FightWith(kSword);
  WatchVideoFor("PopupGamePlayRagdoll.ButtonShield");
  EXPECT_THAT(Look().ButtonsOf("PopupGamePlayRagdoll.ButtonPower"), IsEmpty());

  // The bot holds the gloves or the shield, and neither can miss.
  const int health = Health(Player());
  duel->Fight(kIdle, 10);
  EXPECT_EQ(Health(Player()), health);
}

TEST_F(WeaponsTest, ThePowerBuffTriplesAWeaponsDamage) {
  FightWith(kGloves);
  WatchVideoFor("PopupGamePlayRagdoll.ButtonPower");
  EXPECT_THAT(Look().ButtonsOf("PopupGamePlayRagdoll.ButtonShield"), IsEmpty());
  duel->Fight(kIdle, 6);
  EXPECT_THAT(blows, Contains(WeaponDamage(100, 3)));
}

}  // namespace
