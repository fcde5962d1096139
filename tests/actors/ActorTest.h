#pragma once

#include "actors/Actor.h"
#include "engine/core/Template.h"
#include "support/EngineTest.h"

class ActorTest : public EngineTest {
protected:
  /// An actor with those parts. `prepare` runs before anything wakes.
  template <class... Parts>
  static Actor& MakeActor(const std::function<void(SceneObject&)>& prepare = [](SceneObject&) {}) {
    const auto build = [&](SceneObject& body) {
      body.Add<Actor>();
      (body.Add<Parts>(), ...);
      prepare(body);
    };
    return *Instantiate({"Body", build}).template Get<Actor>();
  }
};
