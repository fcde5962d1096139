/*
 * Tests the order of popups, the two masks they share and what happens when showing, closing and
 * scene loads overlap. Templates are registered by type name, and a scene with a PopupManager is
 * loaded before each test. The tests then read the names of active children in sibling order,
 * which reveals both the stacking and where the masks currently sit.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "framework/popups/Popup.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

template <class T, PopupType kType>
struct Counting : Popup<T> {
  // The base depends on T, so popupType is found only through this.
  Counting() { this->popupType = kType; }
  void OnActiveInHierarchy() override { ++timesOnTop; }

  int timesOnTop = 0;
};
struct Lower : Counting<Lower, PopupType::POPUP> {};
struct Upper : Counting<Upper, PopupType::POPUP> {};
struct Panel : Counting<Panel, PopupType::PANEL> {};
struct Support : Counting<Support, PopupType::PANEL_SUPPORT> {};

class PopupTest : public EngineTest {
protected:
  PopupTest() {
    Register<Lower>();
    Register<Upper>();
    Register<Panel>();
    Register<Support>();
    Resources::Add("Popups/Mask", [](SceneObject&) {});
    Resources::Add("Popups/MaskClose", [](SceneObject&) {});
    Scenes::Add(
        "A", [](SceneObject& root) { SceneObject::Create("Popups", root.transform()).Add<PopupManager>(); });
    Scenes::Load("A");
    RunFrames();
  }

  template <class T>
  static void Register() {
    Resources::Add("Popups/" + TypeName<T>(), [](SceneObject& root) {
      // The body stands in for the content that opening and closing scale.
      root.Add<T>().bgScale = SceneObject::Create("Body", root.transform()).transform();
    });
  }

  static std::vector<std::string> ActiveChildren(Ref<Behaviour> parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent->transform().Children()) {
      if (child->object().IsActive()) {
        names.push_back(child->object().Name());
      }
    }
    return names;
  }
};

TEST_F(PopupTest, TheMasksFollowTheTopmostFullPopupAndGuardOneThatIsClosing) {
  // Opening and closing have to run on unscaled time, or nothing below would ever finish.
  Time::SetScale(0);
  Lower::Show();
  Upper::Show();
  Panel::Show();
  Lower::Show();
  const Ref<Upper> upper = Upper::Instance();
  // Showing Lower again neither duplicates it nor brings it forward. Panel is last but takes no
  // masks, which stay with Upper, the topmost full popup.
  EXPECT_THAT(ActiveChildren(PopupManager::Instance()), ElementsAre("Lower", "Upper", "Panel"));
  EXPECT_THAT(ActiveChildren(upper), ElementsAre("MaskClose", "Mask", "Body"));

  Upper::Dismiss();
  Upper::Dismiss();
  // While closing, MaskClose moves above the body. The second Dismiss must change nothing.
  EXPECT_THAT(ActiveChildren(upper), ElementsAre("Mask", "Body", "MaskClose"));
  RunSeconds(0.8f);
  EXPECT_THAT(ActiveChildren(PopupManager::Instance()), ElementsAre("Lower", "Panel"));
  EXPECT_THAT(ActiveChildren(Lower::Instance()), ElementsAre("MaskClose", "Mask", "Body"));

  Upper::Show();
  EXPECT_EQ(Upper::Instance(), upper);
}

TEST_F(PopupTest, ASupportPanelNeverBecomesTheTop) {
  Lower::Show();
  Support::Show();
  Panel::Show();
  Panel::Dismiss();
  RunSeconds(0.8f);
  EXPECT_EQ(Lower::Instance()->timesOnTop, 1);
  // Once Panel is gone, Support is the last one shown that is still open, yet it is passed over.
  EXPECT_EQ(Support::Instance()->timesOnTop, 0);
}

TEST_F(PopupTest, ShowingAPopupThatIsClosingKeepsItOpen) {
  Lower::Show();
  RunSeconds(1);
  Lower::Dismiss();
  // Short enough to catch the popup halfway; the interrupted closing must not hide it later, and
  // scale and alpha must return to 1.
  RunSeconds(0.3f);
  Lower::Show();
  RunSeconds(1);
  EXPECT_THAT(ActiveChildren(Lower::Instance()), ElementsAre("MaskClose", "Mask", "Body"));
  EXPECT_EQ(Lower::Instance()->bgScale->LocalScale(), Vec3(1));
  EXPECT_EQ(Lower::Instance()->AlphaValue(), 1);
}

TEST_F(PopupTest, ANewSceneMakesItsOwnPopupsAndMasks) {
  Lower::Show();
  Scenes::Load("A");
  RunFrames();
  // The instance goes with its scene, so the next Show has to build both popup and masks anew.
  EXPECT_FALSE(Lower::Instance());
  Lower::Show();
  EXPECT_THAT(ActiveChildren(Lower::Instance()), ElementsAre("MaskClose", "Mask", "Body"));
}

}  // namespace
