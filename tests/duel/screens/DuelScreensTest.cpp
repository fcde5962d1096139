/*
 * Plays the duel's popups with taps, events and simulated time, and checks what they show and
 * which callbacks they call. SetUp starts the managers and then places an interface with the
 * preview rigs. OpenDuelScreen opens the main popup with callbacks that add their names to
 * `heard`, the list by which tests learn what a tap has done; the weapon offer test fills it in
 * the same way.
 */
#include <climits>

#include "content/Content.h"
#include "content/kit/Frames.h"
#include "content/previews/Rigs.h"
#include "duel/screens/PopupFighting.h"
#include "duel/screens/PopupGamePlayRagdoll.h"
#include "duel/screens/PopupRandomWeapon.h"
#include "duel/screens/PopupSelectWeapon.h"
#include "engine/ui/Inspect.h"
#include "framework/events/GameEvents.h"
#include "services/ManagersTest.h"
#include "support/Pictures.h"

using namespace testing;

namespace {

class DuelScreensTest : public ManagersTest {
protected:
  void SetUp() override {
    content::RegisterAll();
    StartAndSettle();
    Instantiate({"Duel", [](SceneObject& root) {
                   content::kit::Interface(root, content::kit::Over::Nothing);
                   content::PlacePreviews(root);
                 }});
  }

  void OpenDuelScreen() {
    // Makes a callback that records one name. It keeps a copy of the pointer, which stays valid
    // because the names are string literals.
    const auto note = [this](const char* name) { return [this, name] { heard.push_back(name); }; };
    PopupGamePlayRagdoll::Show(1, note("shield"), note("power"), note("start"), note("upgrade"),
                               note("skill"));
    RunFrames(2);
  }

  static bool Shows(std::string_view text) { return Value(inspect::Texts(), Contains(text)); }

  std::vector<std::string> heard;
};

TEST_F(DuelScreensTest, TheSkillButtonCastsOnlyWhenASkillIsReady) {
  OpenDuelScreen();
  TapButton("PopupGamePlayRagdoll.ButtonTapToPlay");
  // Clears the list first, so that earlier taps, such as the one that started the fight, are not
  // taken for a cast.
  const auto casts = [this] {
    heard.clear();
    TapButton("PopupGamePlayRagdoll.ButtonSkill");
    return !heard.empty();
  };

  EXPECT_FALSE(casts());
  RunSeconds(1);
  // Pressed again at 1 second. The hint still shows 2.8 seconds after the first press and is gone
  // 2.1 seconds after this one, so the time runs from the latest press.
  casts();
  RunSeconds(1.8f);
  EXPECT_TRUE(Shows("No weapon yet!")) << "the second press restarts the hint";
  RunSeconds(0.3f);
  EXPECT_FALSE(Shows("No weapon yet!"));

  // Showing the button is not enough for a cast: the tap works once a cool-down of 0 has been
  // announced.
  Server::Get<OnShowButtonSkill>().Dispatch(true, false);
  EXPECT_FALSE(casts()) << "not before the fight";
  Server::Get<OnCoolDownSkill>().Dispatch(2.3f);
  EXPECT_FALSE(casts());
  // The time left is rounded up, so 2.3 seconds read as 3.
  EXPECT_TRUE(Shows("3"));
  Server::Get<OnCoolDownSkill>().Dispatch(0);
  EXPECT_TRUE(casts());
  EXPECT_FALSE(Shows("3"));

  Server::Get<OnShowButtonSkill>().Dispatch(false, true);
  EXPECT_FALSE(casts());
  EXPECT_FALSE(Shows("No weapon yet!")) << "the chicken is a weapon";

  PopupGamePlayRagdoll::FadeOutControls();
  // Tapped without running a frame in between: the controls refuse taps as soon as the fade
  // begins.
  EXPECT_FALSE(TapButton("PopupGamePlayRagdoll.ButtonShield"));
}

TEST_F(DuelScreensTest, APriceSaturatesInsteadOfTurningFree) {
  Data().GameMaterials().levelHp = INT_MAX;
  // One coin less than the highest price. At this level a price that overflowed could turn small
  // or negative and be paid, while one held at INT_MAX stays just out of reach.
  Data().GameCurrencyPrefs().gold = INT_MAX - 1;
  OpenDuelScreen();
  EXPECT_FALSE(TapButton("HP_Upgrade_Ragdoll.ButtonUpgradeGold"));
  EXPECT_EQ(PopupGamePlayRagdoll::Instance()->HP_Upgrade_Ragdoll->txtPrice->Text(), std::to_string(INT_MAX));
}

TEST_F(DuelScreensTest, TheChickenIsOfferedFromLevelSumEight) {
  const auto offersWithChicken = [this](int level) {
    Data().GameInfoPrefs().level = level;
    int count = 0;
    for (int i = 0; i < 200; ++i) {
      PopupSelectWeapon::Show(nullptr);
      // The last caption of a cell is active when the cell offers the chicken, so this counts
      // chicken cells.
      count += std::ranges::count_if(PopupSelectWeapon::Instance()->itemWeapons, [](const auto& cell) {
        return cell->objCaptions.back()->IsActiveSelf();
      });
    }
    return count;
  };
  EXPECT_EQ(offersWithChicken(7), 0);
  // About three offers in four hold the chicken. For 200 independent draws at that rate the
  // standard deviation is about 6, so a margin of 25 rarely fails by chance.
  EXPECT_NEAR(offersWithChicken(8), 150, 25);
}

TEST_F(DuelScreensTest, OneWeaponCanBePickedOnceTheRevealHasEnded) {
  int picks = 0;
  PopupSelectWeapon::Show([&](WeaponType) { ++picks; });
  // Taps are refused at 2.85 seconds and accepted at 3.15, so the reveal ends in between.
  RunSeconds(2.85f);
  EXPECT_FALSE(TapButton("ItemWeapon.ButtonClick"));
  RunSeconds(0.3f);
  // The pick must work with the game paused, and the time scale must be back at 1 afterwards.
  Game().ChangeTimeScalePause(0, true);
  EXPECT_TRUE(TapButton("ItemWeapon.ButtonClick"));
  // The result of this tap does not matter; what counts is that the callback is not called twice.
  TapButton("ItemWeapon.ButtonClick");
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DuelScreensTest, TheReadyBannerCountsTheFightIn) {
  bool isDone = false;
  PopupFighting::Show([&] { isDone = true; });
  RunSeconds(0.8f);
  EXPECT_TRUE(Shows("READY?") && !Shows("FIGHT!"));
  RunSeconds(1.5f);
  EXPECT_TRUE(Shows("FIGHT!") && !isDone);
  // The callback comes between 2.3 and 2.42 seconds, and by then the popup must be gone.
  RunSeconds(0.12f);
  EXPECT_TRUE(isDone && !PopupFighting::Instance());
}

TEST_F(DuelScreensTest, AWeaponOfferPausesTheGameAndEndsInOneWayOnly) {
  const auto offer = [this] {
    PopupRandomWeapon::Show(
        WeaponType::weapon_3_shield,
        [this](WeaponType weapon) {
          heard.push_back(weapon == WeaponType::weapon_3_shield ? "claim" : "wrong");
        },
        [this] { heard.push_back("close"); });
  };
  offer();
  RunSeconds(2.5f);
  DrawPicture("weapon-offer");
  // The countdown goes on with the time scale at 0, so it cannot depend on scaled time, or the
  // offer would never end.
  EXPECT_TRUE(Shows("3") && Time::Scale() == 0);
  RunSeconds(4);
  EXPECT_THAT(heard, ElementsAre("close"));
  EXPECT_EQ(Time::Scale(), 1);

  // Claimed so late that the countdown runs out while the popup closes.
  heard.clear();
  offer();
  // Close to the end of the countdown. The advert and the second after it carry the test past that
  // end, where a countdown still running would add "close" to the list.
  RunSeconds(5.7f);
  TapButton("PopupRandomWeapon.ButtonClaim");
  WatchAdvert();
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("claim"));
  EXPECT_THAT(Calls("analytics"), Contains("video_other"));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
