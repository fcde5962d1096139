/*
 * Checks which finger events GameInput relays to the game when a panel, a second finger or a cover
 * is in the way, and how InputTranslate turns a drag into world points. Listeners append D, m or U
 * to one string, so a test compares the whole sequence at once.
 */
#include "engine/core/Lifecycle.h"
#include "engine/render/Camera.h"
#include "framework/input/GameInput.h"
#include "framework/input/InputTranslate.h"
#include "support/InterfaceTest.h"

namespace {

class GameInputTest : public InterfaceTest {
protected:
  GameInputTest() {
    canvas.Group("Panel").Size(400, 400).Centre().Blocking();
    auto& input = Make<GameInput>();
    input.onFingerDown.Add([this](Finger&) { heard += "D"; });
    input.onFingerUpdate.Add([this](Finger&) { heard += "m"; });
    input.onFingerUp.Add([this](Finger&) { heard += "U"; });
    RunFrames();
  }

  const Vec2 inside{270, 480};
  const Vec2 outside{20, 20};
  std::string heard;
};

TEST_F(GameInputTest, OnlyWhatHappensOutsideTheInterfaceIsPassedOn) {
  Tap(inside);
  EXPECT_EQ(heard, "");
  Down(outside);
  Move(inside);
  Up();
  // The m belongs to the frame of the press. Once the finger is over the panel, neither its move
  // nor its lift is relayed.
  EXPECT_EQ(heard, "Dm");
  Tap(outside);
  EXPECT_EQ(heard, "DmDmU");
}

TEST_F(GameInputTest, ATapWithinOneFrameIsHeardWholeAndASecondFingerIsNot) {
  Use<Touch>().Press(0, outside);
  Use<Touch>().Press(1, outside);
  Use<Touch>().Release(1);
  Use<Touch>().Release(0);
  RunFrames(3);
  EXPECT_EQ(heard, "DmU");
}

TEST_F(GameInputTest, ACoverLiftsTheFingerAndKeepsNewOnesFromTheGame) {
  Down(outside);
  Use<Lifecycle>().SetCovered(true);
  RunFrames();
  Tap(outside);
  // The U comes from the cover, with the finger still down; the later tap adds nothing.
  EXPECT_EQ(heard, "DmU");
}

TEST_F(GameInputTest, ADragReportsTheWorldPointUnderTheFingerAndDampingDelaysTheMove) {
  auto& camera = Make<Camera>();
  camera.orthographic = true;
  // Half the view's height, so 960 pixels show 9.6 units and a drag of 100 pixels is worth 1 unit.
  camera.orthographicSize = 4.8f;
  auto& dragged = Make<InputTranslate>();
  dragged._camera = camera;
  dragged.damping = 10;
  dragged.transform().SetPosition({0, 0, 5});
  dragged.OnTranslate.Add([&](Vec3 point) { dragged.transform().SetPosition(point); });

  Down(outside);
  Move(outside + Vec2(100, 0));
  EXPECT_NEAR(dragged.transform().Position().x, 0.15f, 0.01f);
  RunSeconds(1);
  EXPECT_NEAR(dragged.transform().Position().x, 1, 0.001f);
}

}  // namespace
