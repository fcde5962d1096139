/*
 * Walks through the merge lessons by tapping where the hand points, and checks the reported steps,
 * the holdings and the lesson stored at the end. The parameterized tests run on several screen
 * sizes, since the hand must hit the one button on offer in each layout. The plain ones cover
 * lessons that run short of heroes, start late or meet hasty taps, and the idle hand that leads on
 * without a lesson. FollowHand takes the steps in order, so each list of handlers is the script of
 * a lesson.
 */
#include "data/DataManager.h"
#include "play/LessonTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MergeLessonsTest : public LessonTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
  // The size has to be set before a launch reads the options. The parameter is already available
  // in the constructor.
  MergeLessonsTest() { std::tie(options.engine.screenWidth, options.engine.screenHeight) = GetParam(); }
};

TEST_P(MergeLessonsTest, HandLeadsThroughTheFirstMergeAndTheChooser) {
  Launch();
  FollowHand("first", {kItem, kItem, kItem, kMerge, kResultPlay, kCard, kChooserPlay});
  WaitForScene("Loading");
  EXPECT_THAT(Reports(), ElementsAre("tut1_step1", "tut1_step2", "tut1_step3", "tut1_step4", "tut1_step5",
                                     "tut2_step1", "tut2_step2", "tut2_step3"));
  // Three of the four starting items went into the hero; rows with a count of 0 are left out of
  // the holdings.
  EXPECT_EQ(Has(), (Holdings{.items = {{1, 1}}, .heroStars = {2}}));
  EXPECT_EQ(Lesson(), TutState::GameRagdoll);
}

TEST_P(MergeLessonsTest, HandLeadsThroughMergingItemsWithAHero) {
  // An open fourth slot asks for four units elsewhere, yet this lesson must get by with two items
  // and a hero.
  LaunchToMenu({.lesson = TutState::MergeItemAndHero,
                .edit = [](DataManager& data) { data.GameMaterials().UnlockSlot4(); }});
  FollowHand("mixed", {kItem, kItem, kHeroTab, kHero, kMerge, kResultPlay});
  Tap(kCard);
  EXPECT_THAT(Reports(), ElementsAre("tut4_step1", "tut4_step2", "tut4_step3", "tut4_step4", "tut4_step5",
                                     "tut4_step6"));
  EXPECT_EQ(Has(), (Holdings{.items = {{1, 2}}, .heroStars = {2}}));
  EXPECT_EQ(Lesson(), TutState::Done);
}

TEST_P(MergeLessonsTest, ThirdHeroStartsTheHeroLessonOnce) {
  LaunchToMenu({.hadHeroLesson = false, .heroes = 2});
  // The item cells stay in place when tapped, so the index moves on to take three different items.
  for (int cell = 0; cell < 3; ++cell) {
    Tap(kItem, cell);
  }
  Tap(kMerge);
  Tap("PopupMergeSuccess.ButtonMakeMore");
  FollowHand("heroes", {kHeroTab, kHero, kHero, kHero, kMerge});
  Tap("PopupMergeSuccess.ButtonMakeMore");
  // Time enough for the lesson to start a second time, if it were going to.
  Step(2);
  EXPECT_FALSE(Look().HasPopup("PopupTutorial"));
  EXPECT_THAT(Reports(), ElementsAre("tut3_step1", "tut3_step2", "tut3_step3", "tut3_step4", "tut3_step5",
                                     "tut3_step6"));
  // The two heroes from the start and the new one have become a single hero.
  EXPECT_THAT(Has().heroStars, ElementsAre(3));
  EXPECT_EQ(Lesson(), TutState::Done);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MergeLessonsTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1260}, std::pair{768, 1024}));

// Each case stops where the next hero is missing: after the empty tab, or after two of three
// heroes.
TEST_F(LessonTest, LessonThatRunsOutOfHeroesEnds) {
  const std::pair<Progress, std::vector<const char*>> cases[] = {
      {{.lesson = TutState::MergeItemAndHero, .heroes = 0}, {kItem, kItem, kHeroTab}},
      {{.lesson = TutState::MergeHero, .heroes = 0}, {kHeroTab}},
      {{.lesson = TutState::MergeHero, .heroes = 2}, {kHeroTab, kHero, kHero}}};
  for (const auto& [progress, steps] : cases) {
    LaunchToMenu(progress);
    FollowHand("short", steps);
    Step(1.5);
    EXPECT_FALSE(Look().HasPopup("PopupTutorial"));
    EXPECT_EQ(Lesson(), TutState::Done);
    EXPECT_EQ(Reports().size(), steps.size());
    // The menu must take taps again once the lesson has ended, and the next launch starts from a
    // fresh save.
    Tap("PopupMainMenu.ButtonPlay");
  }
}

TEST_F(LessonTest, HeroLessonThatFallsDueOnAFullBoardClearsItFirst) {
  // The open fourth slot holds the lesson back, until the booster locks it.
  LaunchToMenu({.hadHeroLesson = false, .heroes = 3, .edit = [](DataManager& data) {
                  data.GameMaterials().UnlockSlot4();
                }});
  // Taken while the board is still empty, to compare with after the three items have come back
  // from it.
  const Holdings before = Has();
  for (int cell = 0; cell < 3; ++cell) {
    Tap(kItem, cell);
  }
  Tap("PopupMainMenu.ButtonStoneLucky");
  Tap("PopupStoneLucky.Claim");
  WaitForPopup("PopupTutorial");
  FollowHand("due", {kHeroTab, kHero, kHero, kHero, kMerge});
  EXPECT_EQ(Has().items, before.items);
  EXPECT_EQ(Lesson(), TutState::Done);
}

TEST_F(LessonTest, ImpatientTapsTakeEachStepOnce) {
  Launch();
  while (Look().scene != "Loading") {
    // Taps as soon as a hand shows, without the pause for the spotlight that WaitForHand makes.
    const engine::Vec2 point = WaitUntil([](const View& view) { return view.hand.has_value(); }).hand.value();
    // Keeps tapping the old spot until the next hand or the loading scene appears; these extra
    // taps must not count as steps.
    do {
      game->Tap(point);
    } while (!Look().hand && Look().scene != "Loading");
  }
  // As many as in a calm run: five of the first lesson and three of the second.
  EXPECT_EQ(Reports().size(), 8u);
  EXPECT_EQ(Has(), (Holdings{.items = {{1, 1}}, .heroStars = {2}}));
}

TEST_F(LessonTest, IdleHandAloneLeadsFromTheMenuToAFight) {
  LaunchToMenu();
  // The idle hand takes longer than this to appear.
  Step(4.5);
  EXPECT_FALSE(Look().hand);
  for (int item = 0; item < 3; ++item) {
    game->Tap(WaitForHand().hand.value());
  }
  // The hand stays on the merge button, although an item is left in the closed inventory.
  Step(6);
  for (const char* handler : {kMerge, kResultPlay, kCard, kChooserPlay}) {
    const View view = WaitForHand();
    Picture(fmt::format("hint-{}", handler));
    EXPECT_LT(glm::distance(view.hand.value(), view.ButtonsOf(handler).at(0)), 12) << handler;
    game->Tap(view.hand.value());
  }
  WaitForScene("Loading");
  WaitForPopup("PopupGamePlayRagdoll");
  WaitForHand();
  Picture("hint-duel");
  // Following the idle hand is no lesson, so no step is reported.
  EXPECT_THAT(Reports(), IsEmpty());
}

}  // namespace
