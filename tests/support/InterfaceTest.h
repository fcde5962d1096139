#pragma once

#include "engine/ui/Builder.h"
#include "support/EngineTest.h"

/// A canvas on a 540 x 960 screen, so that a unit is half a pixel.
class InterfaceTest : public EngineTest {
protected:
  /// Counts the clicks that are bound to it.
  struct Clicks : engine::Behaviour {
    void Count() { ++count; }
    void CountBy(int step) { count += step; }
    int count = 0;
  };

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
