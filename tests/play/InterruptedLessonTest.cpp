/*
 * Breaks off a guided merge lesson at one tap after another and checks that the player keeps
 * everything and can still reach a fight. Both tests replay the lesson from one stored save for a
 * growing number of taps, read the holdings, restart the game and hand over to a shared check. One
 * restarts with Relaunch right after a tap; the other uses a bare Launch, which must bring back
 * the state of the last pause.
 */
#include "play/LessonTest.h"

namespace {

struct Course {
  const char* name;
  Progress start;
  // Length of the course in taps. With 7, the rounds stop after 0 to 6 taps and then make one
  // more.
  int taps;
};

void PrintTo(const Course& course, std::ostream* out) {
  *out << course.name;
}

class InterruptedLessonTest : public LessonTest, public testing::WithParamInterface<Course> {
protected:
  /// Starts afresh, and stops with the hand on the step after that many taps.
  void PlayUpTo(int taps) {
    LaunchFrom(save);
    worthAtStart = Worth();
    for (int tap = 0; tap < taps; ++tap) {
      game->Tap(WaitForHand().hand.value());
    }
    WaitForHand();
  }

  /// Items and heroes, counting the two that each merge takes away.
  int Worth() const {
    // Three items count 3 before a merge; after it one hero plus 2 * 1 gives 3 again, so the sum
    // moves only if something is lost or doubled.
    const Holdings has = Has();
    return has.ItemCount() + int(has.heroStars.size()) + 2 * Saved().GameInfoPrefs->numberMerge;
  }

  /// Follows the hand, or where there is none takes the plain way to a fight.
  void ExpectToGoOn(const Holdings& saved) {
    EXPECT_EQ(Has(), saved);
    WaitUntil(
        [this](const View& view) {
          std::vector<engine::Vec2> points;
          if (view.hand) {
            points.push_back(*view.hand);
          }
          // Only the first point gets the tap, so the chooser's Play has to come before the card,
          // or a chosen card would be tapped again and again.
          for (const char* handler : {kResultPlay, kChooserPlay, kCard, "PopupMainMenu.ButtonPlay"}) {
            std::ranges::copy(view.ButtonsOf(handler), std::back_inserter(points));
          }
          if (!points.empty()) {
            game->Tap(points.front());
          }
          return view.scene == "Loading";
        },
        40);
    EXPECT_EQ(Worth(), worthAtStart);
    EXPECT_EQ(Saved().GameInfoPrefs->numberMerge, 1);
    EXPECT_EQ(Lesson(),
              GetParam().start.lesson == TutState::MergeItem ? TutState::GameRagdoll : TutState::Done);
  }

  std::string save = SaveWith(GetParam().start);
  int worthAtStart = 0;
};

TEST_P(InterruptedLessonTest, QuittingRightAfterAnyTapLosesNothing) {
  for (int taps = 0; taps < GetParam().taps; ++taps) {
    SCOPED_TRACE(fmt::format("tap {}", taps + 1));
    PlayUpTo(taps);
    game->Tap(Look().hand.value());
    const Holdings saved = Has();
    Relaunch();
    ExpectToGoOn(saved);
  }
}

TEST_P(InterruptedLessonTest, BeingKilledGoesBackToTheLastPause) {
  for (int taps = 0; taps < GetParam().taps; ++taps) {
    SCOPED_TRACE(fmt::format("paused after {} taps", taps));
    PlayUpTo(taps);
    game->Pause();
    game->Resume();
    // Read before the next tap, which the restart must not remember.
    const Holdings saved = Has();
    game->Tap(WaitForHand().hand.value());
    Launch();
    ExpectToGoOn(saved);
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, InterruptedLessonTest,
                         testing::Values(Course{"Items", {.lesson = TutState::MergeItem, .heroes = 0}, 7},
                                         Course{"ItemsAndHero", {.lesson = TutState::MergeItemAndHero}, 6},
                                         Course{"Heroes", {.hadHeroLesson = false, .heroes = 3}, 5}));

}  // namespace
