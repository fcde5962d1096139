/*
 * Drives the main menu, its settings, and the hero chooser that its play button opens. The tests
 * launch with a chosen progress, tap through the real buttons, and check both the view and the
 * data behind it. Choosing a card is what puts the chooser's Play on offer, and that Play leads to
 * the loading scene, with the scene to fight in already set by the mode.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "meta/preview/ItemUI.h"
#include "services/GameManager.h"
#include "support/PlayTest.h"

namespace {

using playtest::View;
using testing::Contains;
using testing::IsEmpty;

constexpr const char* kCard = "ItemHeroSelectGame.ButtonClick";

class MainMenuTest : public PlayTest {
protected:
  // Needs a launched game with a filled list, since back() on an empty one is undefined. With
  // heroes in the save, the tests count on a hero being last.
  static const MaterialPrefs& NewestEntry() { return *Data().GameMaterials().lstMaterialPrefs.back(); }

  void OpenChooser() {
    Tap("PopupMainMenu.ButtonPlay");
    Step(0.5);
  }

  // Nine moves of 50 make a drag of 450, which must scroll the list without choosing the card
  // under the finger.
  void Flick() {
    game->Down({150, 700});
    for (float y = 650; y >= 250; y -= 50) {
      game->Move({150, y});
    }
    game->Up();
    Step(0.3);
  }
};

TEST_F(MainMenuTest, TheSettingsAreKeptAcrossARestart) {
  LaunchToMenu();
  EXPECT_THAT(Look().ButtonsOf("PopupMainMenu.ButtonTesting"), IsEmpty());
  Tap("Setting.ButtonVibration");
  Tap("Setting.ButtonSound");
  EXPECT_EQ(Calls("audio").back(), "stop");

  Relaunch();
  WaitForPopup("PopupMainMenu");
  Step(1);
  Picture("menu-silent");
  EXPECT_FALSE(Data().AudioPrefs().vibration);
  // The calls are those since the restart. Each also passes when there are none.
  EXPECT_THAT(Calls("audio"), testing::Each("stop"));

  Tap("Setting.ButtonSound");
  EXPECT_EQ(Data().AudioPrefs().sound, 1);
  EXPECT_THAT(Calls("audio"), Contains(testing::Ne("stop")));
}

TEST_F(MainMenuTest, EntryAsksForARatingAndOffersTheItemThatIsDue) {
  LaunchToMenu({.level = 5});
  WaitForPopup("PopupClaimItem");
  Step(1);
  EXPECT_THAT(Calls("review"), Contains("launch"));
}

TEST_F(MainMenuTest, PlayReturnsTheBoardAndTheChosenCardBecomesTheFighter) {
  LaunchToMenu({.heroes = 2});
  Tap("ItemMaterial.ButtonClick");
  ASSERT_EQ(Data().GameMaterials().lstMaterialPrefsMerged.size(), 1);
  OpenChooser();
  EXPECT_THAT(Data().GameMaterials().lstMaterialPrefsMerged, IsEmpty());
  EXPECT_THAT(Look().ButtonsOf("PopupSelectGame.ButtonPlay"), IsEmpty());
  // The card shows a single sum: atk 10 and hp 20 would read 160.
  EXPECT_TRUE(Look().HasText(std::to_string(130 + NewestEntry().heroPrefs.atk + NewestEntry().heroPrefs.hp)));

  Tap(kCard, 1);
  EXPECT_EQ(GameManager::Instance().currentPlayer, NewestEntry().id);
  EXPECT_TRUE(NewestEntry().picked);

  // A tap on Play while the chooser closes must not leave the input blocker up.
  const engine::Vec2 play = Look().ButtonsOf("PopupSelectGame.ButtonPlay").at(0);
  Tap("PopupSelectGame.ButtonHome");
  game->Tap(play);
  OpenChooser();
  // Leaving the chooser drops the choice, so Play is off again until a card is tapped.
  EXPECT_THAT(Look().ButtonsOf("PopupSelectGame.ButtonPlay"), IsEmpty());
}

TEST_F(MainMenuTest, TheRemoteValueChoosesTheFight) {
  for (const auto& [mode, scene] :
       {std::pair{app::Mode::Duel, "GamePlay"}, {app::Mode::Spider, "GamePlay_Spider"}}) {
    options.mode = mode;
    LaunchToMenu();
    OpenChooser();
    Picture("chooser-one");
    Tap(kCard);
    Tap("PopupSelectGame.ButtonPlay");
    Step(0.8);
    EXPECT_THAT(Look().buttons, IsEmpty());
    WaitForScene("Loading");
    EXPECT_EQ(GameManager::Instance().sceneName, scene);
  }
}

TEST_F(MainMenuTest, AnEmptyChooserLetsThePlayerBackOutEvenInItsLesson) {
  LaunchToMenu({.lesson = TutState::SelectGame, .heroes = 0});
  OpenChooser();
  // Gives a late hand time to show before its absence is checked.
  Step(6);
  Picture("chooser-empty");
  EXPECT_EQ(Look().hand, std::nullopt);
  Tap("PopupSelectGame.ButtonHome");
  // An item that takes a tap proves that the menu has its input back.
  Tap("ItemMaterial.ButtonClick");
}

TEST_F(MainMenuTest, ALongChooserBuildsOnlyTheHeroesThatComeIntoView) {
  LaunchToMenu({.heroes = 200});
  Step(0.1);
  // The menu has rigs of its own, so they are counted before the chooser adds any.
  const size_t menuRigs = engine::SceneObject::FindAll<ItemUI>().size();
  OpenChooser();
  // Inactive rigs count as well, or heroes built and then hidden would go unnoticed.
  EXPECT_LE(engine::SceneObject::FindAll<ItemUI>(engine::Inactive::Include).size(), menuRigs + 6);

  Flick();
  Flick();
  EXPECT_LE(engine::SceneObject::FindAll<ItemUI>().size(), menuRigs + 6);
  EXPECT_THAT(Look().ButtonsOf("PopupSelectGame.ButtonPlay"), IsEmpty()) << "a drag is no tap";
}

}  // namespace
