/*
 * Tests how the event hub treats equal, removed and throwing listeners, and how long its listeners
 * and two kinds of singleton live. The hub tests share one event and two Ears, whose sums tell
 * which dispatches reached them.
 */
#include "engine/core/Scenes.h"
#include "framework/events/GameEvents.h"
#include "framework/util/Singleton.h"
#include "support/EngineTest.h"

namespace {

struct Ear {
  void Hear(int value) { sum += value; }

  int sum = 0;
};

class ServerTest : public EngineTest {
protected:
  static OnGoldChanged& Event() { return Server::Get<OnGoldChanged>(); }

  Ear first;
  Ear second;
};

TEST_F(ServerTest, RemovingTakesOutOneEqualHandler) {
  Event().AddListener(&first, &Ear::Hear);
  Event().AddListener(&first, &Ear::Hear);
  Event().RemoveListener(&second, &Ear::Hear);
  Event().Dispatch(1);
  Event().RemoveListener(&first, &Ear::Hear);
  Event().Dispatch(10);
  // Both copies hear 1 and the one left hears 10: 1 + 1 + 10. Removing the second Ear matched
  // nothing.
  EXPECT_EQ(first.sum, 12);
}

TEST_F(ServerTest, ADispatchRunsTheChainAsItStoodAndStopsAtAFault) {
  Event().AddListener([&](int value) {
    if (value < 0) {
      throw std::runtime_error("fault");
    }
    Event().RemoveListener(&first, &Ear::Hear);
    Event().AddListener(&second, &Ear::Hear);
  });
  Event().AddListener(&first, &Ear::Hear);
  EXPECT_THROW(Event().Dispatch(-1), std::runtime_error);
  // The chain changes while it runs: first still hears this 1 although already removed, and
  // second, just added, hears nothing until the next dispatch.
  Event().Dispatch(1);
  Event().Dispatch(10);
  EXPECT_EQ(first.sum, 1);
  EXPECT_EQ(second.sum, 10);
}

TEST_F(ServerTest, ANewEngineStartsWithAnEmptyHub) {
  Event().AddListener(&first, &Ear::Hear);
  Restart();
  EXPECT_FALSE(Server::HadListener<OnGoldChanged>());
}

struct Lasting : SingletonDontDestroy<Lasting> {};
struct PerScene : SingletonNormal<PerScene> {};

TEST_F(ServerTest, ALastingSingletonOutlivesScenesAndAPerSceneOneIsReplaced) {
  Scenes::Add("A", [](SceneObject& root) {
    // The scene brings its own Lasting, which has to give way to the one already alive.
    SceneObject::Create("Placed", root.transform()).Add<Lasting>();
    SceneObject::Create("Local", root.transform()).Add<PerScene>();
  });
  EXPECT_FALSE(PerScene::Instance());
  const Ref<PerScene> old = Make<PerScene>();
  EXPECT_EQ(Lasting::Instance().object().Name(), "Lasting_Singleton");
  Scenes::Load("A");
  RunFrames(2);
  EXPECT_EQ(SceneObject::FindAll<Lasting>().size(), 1u);
  EXPECT_EQ(Lasting::Instance().object().Name(), "Lasting_Singleton");
  // A Ref turns false once its object is destroyed, here by the scene load.
  EXPECT_FALSE(old);
  EXPECT_EQ(PerScene::Instance()->object().Name(), "Local");
}

}  // namespace
