#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Touch.h"
#include "engine/ui/Builder.h"
#include "support/EngineTest.h"

/// A canvas on a 540 x 960 screen, so that a unit is half a pixel, and fingers to touch it with.
class InterfaceTest : public EngineTest {
protected:
  /// Counts the clicks that are bound to it.
  struct Clicks : engine::Behaviour {
    void Count() { ++count; }
    void CountBy(int step) { count += step; }
    int count = 0;
  };

  // Each runs one frame. Points are screen pixels from the bottom left.
  void Down(engine::Vec2 point, int finger = 0) {
    engine::Use<engine::Touch>().Press(finger, point);
    RunFrames();
  }
  void Move(engine::Vec2 point, int finger = 0) {
    engine::Use<engine::Touch>().Move(finger, point);
    RunFrames();
  }
  void Up(int finger = 0) {
    engine::Use<engine::Touch>().Release(finger);
    RunFrames();
  }
  void Tap(engine::Vec2 point) {
    Down(point);
    Up();
  }

  static void Resize(int width, int height) {
    engine::Use<engine::Screen>().width = width;
    engine::Use<engine::Screen>().height = height;
  }
  static engine::Vec2 Middle(engine::Builder control) { return control.rect().ScreenRect().Centre(); }

  engine::Builder scene = engine::SceneObject::Create("Scene");
  engine::Builder canvas = scene.ScreenCanvas("Canvas");
  Clicks& clicks = scene.Add<Clicks>();
};

inline testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f) {
  if (glm::distance(actual, expected) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x
                                     << ", " << expected.y << ")";
}
