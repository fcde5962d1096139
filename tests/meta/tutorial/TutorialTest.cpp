/*
 * Plays the tutorial overlay, the pointing hint and the idle watcher over a popup of tappable
 * controls. The controls add different amounts to one count, so the sum after a tap tells which of
 * them received it. Tests let time run, tap, and then compare the count, the hand's target or
 * pixels of a drawn picture.
 */
#include "content/Content.h"
#include "content/kit/Kit.h"
#include "data/DataManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Touch.h"
#include "meta/tutorial/HandSuggestManager.h"
#include "meta/tutorial/Hands.h"
#include "meta/tutorial/PopupHandSuggest.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/popups/PopupBlockOperation.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

using namespace content;

/// A white screen with two buttons and a list that is longer than its view.
class Counter : public Popup<Counter> {
public:
  void Count(int step) { taps += step; }
  void OnIdle(bool isIdle) { idleCalls.push_back(isIdle); }

  int taps = 0;
  std::vector<bool> idleCalls;
  Ref<SceneObject> one;
  Ref<SceneObject> ten;
  Ref<SceneObject> lastCell;
};

// The steps 1, 10 and 100 keep the controls apart: a sum of 11 means that both buttons answered.
void BuildCounter(Builder root, Counter& popup) {
  root.Panel("Backdrop", kWhite);
  const Builder area = kit::Overlay(root, popup);
  popup.one = area.Button("One", theme::kGo).Size(500, 120).Centre(0, 500).OnClick<&Counter::Count>(popup, 1);
  popup.ten = area.Button("Ten", theme::kGo).Size(500, 120).Centre(0, 0).OnClick<&Counter::Count>(popup, 10);
  const Builder list = area.List("List", {}).Size(800, 200).Bottom(100);
  list.Get<ScrollView>().horizontal = false;
  for (int i = 0; i < 12; ++i) {
    // Overwritten on each pass, so it ends as the twelfth cell. Twelve cells of 200 need 2400
    // units in a view of 800, which leaves it out of sight.
    popup.lastCell =
        list.Content().Button("Cell", theme::kGold).Size(200).OnClick<&Counter::Count>(popup, 100);
  }
}

class TutorialTest : public EngineTest {
protected:
  TutorialTest() {
    RegisterAll();
    // The popup must be registered before Show can build it. The frame at the end lets it settle
    // before positions are read.
    kit::AddPopup(BuildCounter);
    kit::Interface(SceneObject::Create("Scene"), kit::Over::Nothing);
    Counter::Show();
    screen = Counter::Instance();
    RunFrames();
  }

  static Vec2 Middle(Ref<SceneObject> control) {
    return control->Get<RectTransform>()->ScreenRect().Centre();
  }

  /// What a tap on the control adds to the count.
  int Tap(Ref<SceneObject> control) {
    // The base class must be named, because this Tap hides the one that takes a point. Resetting
    // the count makes each call report its own effect alone.
    EngineTest::Tap(Middle(control));
    return std::exchange(screen->taps, 0);
  }

  // Gives null both when there is no hand and when the hand has no target.
  static Ref<SceneObject> PointedAt() {
    const Ref<PointingHand> hand = SceneObject::Find<PointingHand>();
    return hand && hand->Target() ? &hand->Target()->object() : nullptr;
  }

  Ref<Counter> screen;
};

TEST_F(TutorialTest, StepBlocksAllUntilItIsDueAndThenAllButItsTarget) {
  PopupTutorial::PointAt(screen->one, spot::kButton, {}, 3);
  // The step is due at 3 s. Until then touches are blocked already, but there is no hand and no
  // shade yet.
  RunSeconds(2.8f);
  EXPECT_EQ(Tap(screen->one), 0);
  EXPECT_FALSE(PointedAt());
  EXPECT_THAT(DrawPicture().At(5, 5), LooksLike(kWhite));

  RunSeconds(0.7f);
  EXPECT_EQ(PointedAt(), screen->one);
  EXPECT_EQ(Tap(screen->ten), 0);
  EXPECT_EQ(Tap(screen->one), 1);
  const Texture picture = DrawPicture("lesson-step");
  // Screen rectangles measure y from the bottom and pictures from the top, so y is flipped.
  const Vec2 middle{Middle(screen->one).x, Screen::Size().y - Middle(screen->one).y};
  EXPECT_THAT(picture.At(5, 5), testing::Not(LooksLike(kWhite, 100)));
  // The canvas is drawn at half size, so the button covers 250 by 60 pixels. A point 50 above its
  // middle lies 20 past its edge but still in the hole, and a point 120 to the left is 5 inside
  // its edge.
  EXPECT_THAT(picture.At(middle.x, middle.y - 50), LooksLike(kWhite, 100)) << "inside the hole";
  EXPECT_THAT(picture.At(middle.x - 120, middle.y), LooksLike(theme::kGo)) << "lifted above the shade";

  PopupTutorial::Dismiss();
  EXPECT_FALSE(PointedAt());
  EXPECT_EQ(Tap(screen->ten), 10);
}

TEST_F(TutorialTest, LiftsNeverAddUpAndTheStepDueLastStays) {
  const Transform& one = screen->one->transform();
  const Vec3 rest = one.Position();
  // The second round starts without a dismissal, and the button must again stand 0.1 forward, not
  // 0.2.
  for (int i = 0; i < 2; ++i) {
    PopupTutorial::PointAt(screen->one, spot::kButton);
    RunSeconds(1.1f);
    EXPECT_NEAR(one.Position().z, rest.z - 0.1f, 1e-4f);
  }

  // Asked for first but due later, so it replaces the other step at 2 s. The first button must
  // then be back at rest, with no Canvas left on it.
  PopupTutorial::PointAt(screen->ten, spot::kButton, {}, 2);
  PopupTutorial::PointAt(screen->one, spot::kButton);
  RunSeconds(2.1f);
  EXPECT_EQ(PointedAt(), screen->ten);
  EXPECT_LT(glm::distance(one.Position(), rest), 1e-4f);
  EXPECT_FALSE(screen->one->Get<Canvas>());

  PopupTutorial::PointAt(screen->one, spot::kButton);
  // Dismissing also cancels a step that is not due yet.
  PopupTutorial::Dismiss();
  RunSeconds(1.1f);
  EXPECT_FALSE(PointedAt());
}

TEST_F(TutorialTest, WithoutAHandTheTargetIsDeafAndATapAnywhereContinues) {
  int shown = 0;
  // The hand data is empty, so no hand appears. A tap runs Dismiss instead, even on the button
  // itself, which must not count it.
  PopupTutorial::Show(screen->one->transform(), HandTutData{}, TutorialContentData{"This counts one.", 0, -1},
                      HoleMaskData(0, 2.9f, 3.5f, 1.2f, HoleMaskType::Retangle, 0.2f),
                      TapContinueData{PopupTutorial::Dismiss, 0, -2.5f}, DelayData{0.5f, [&] { ++shown; }});
  RunSeconds(1);
  DrawPicture("lesson-words");
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(PointedAt());
  EXPECT_EQ(Tap(screen->one), 0);
  EXPECT_FALSE(PopupTutorial::Instance());
}

TEST_F(TutorialTest, OverlayClosesWhenItsTargetCannotBeTapped) {
  const std::pair<const char*, void (*)(SceneObject&)> mishaps[] = {
      {"switched off", [](SceneObject& target) { target.SetActive(false); }},
      {"shrunk away", [](SceneObject& target) { target.transform().SetLocalScale(0); }},
      {"off the screen", [](SceneObject& target) { Builder(target).Move(5000, 0); }},
      {"destroyed", [](SceneObject& target) { Destroy(target); }}};
  // The target is lost at two moments, 0.5 s and 1.5 s. With the 0.6 s below, the earlier one
  // reaches 1.1 s, when other tests here expect the step to be showing. The counted tap proves
  // that nothing blocks the screen any more.
  for (const float delay : {0.5f, 1.5f}) {
    for (const auto& [name, mishap] : mishaps) {
      SCOPED_TRACE(fmt::format("{} after {} s", name, delay));
      const Builder target = Builder(screen->object()).Panel("Target", kWhite).Size(100);
      PopupTutorial::PointAt(target, spot::kCell);
      RunSeconds(delay);
      mishap(target.object());
      RunSeconds(0.6f);
      EXPECT_EQ(Tap(screen->one), 1);
    }
  }

  // A step with no target at all must not block the screen either.
  PopupTutorial::PointAt({}, spot::kCell);
  RunSeconds(1.1f);
  EXPECT_EQ(Tap(screen->one), 1);
}

TEST_F(TutorialTest, TargetIsScrolledIntoViewEvenInALockedList) {
  // If the cell were visible from the start, the tap below would prove nothing about scrolling.
  ASSERT_FALSE(screen->lastCell->Get<RectTransform>()->InView());
  PopupTutorial::PointAt(screen->lastCell, spot::kCell);
  RunSeconds(2);
  EXPECT_EQ(Tap(screen->lastCell), 100);
  PopupTutorial::Dismiss();
  // The 200-unit cell is back at 100 pixels, so no enlargement stays behind after the lesson.
  EXPECT_NEAR(screen->lastCell->Get<RectTransform>()->ScreenRect().width, 100, 0.1f);
}

TEST_F(TutorialTest, IdleWaitRestartsAfterATouchOnlyOnceTheLessonsAreDone) {
  auto& manager = Make<HandSuggestManager>();
  HandSuggestManager::Subscribe(screen.Get(), &Counter::OnIdle);
  manager.InteractiveToScreen();
  RunSeconds(4.8f);
  Tap(screen->one);
  RunSeconds(6);
  // While lessons remain, neither the tap nor the 6 s of quiet after it adds a call.
  EXPECT_THAT(screen->idleCalls, testing::ElementsAre(false));

  // From here a touch reports false and starts the wait again: 4.8 s is too short, 16.8 s is
  // enough, and true arrives once.
  DataManager::Instance().TutorialPrefs().curState = TutState::Done;
  Tap(screen->one);
  RunSeconds(4.8f);
  EXPECT_THAT(screen->idleCalls, testing::ElementsAre(false, false));
  RunSeconds(12);
  EXPECT_THAT(screen->idleCalls, testing::ElementsAre(false, false, true));
}

TEST_F(TutorialTest, HintMovesTakesNoTouchesAndHidesUnderAnotherPopup) {
  PopupHandSuggest::Show(screen->one);
  PopupHandSuggest::Show(screen->ten);
  // Both taps pass through the hint, 10 + 1 = 11, and the second Show has moved the hand to the
  // new button.
  EXPECT_EQ(Tap(screen->ten) + Tap(screen->one), 11);
  EXPECT_EQ(PointedAt(), screen->ten);

  PopupBlockOperation::Show();
  RunFrames();
  EXPECT_FALSE(PointedAt());
  PopupBlockOperation::Dismiss();
  RunFrames();
  EXPECT_EQ(PointedAt(), screen->ten);

  PopupHandSuggest::Dismiss();
  // Nothing of the hint may remain as a child of the button.
  EXPECT_EQ(screen->ten->transform().ChildCount(), 0);
}

}  // namespace
