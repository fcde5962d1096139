/*
 * Plays each fight effect twice from the pool and checks that it shows particles, ends by itself
 * and returns. The second use shows that a recycled effect starts afresh.
 */
#include "content/effects/Effects.h"
#include "data/keys/PoolKeys.h"
#include "engine/core/Pools.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace content::effects;

using FightEffectsTest = EngineTest;

TEST_F(FightEffectsTest, PlayToTheirEndThenGoBackToThePoolAndPlayAgain) {
  for (const Template& recipe : {LimbHit(), WeaponHit(), Impact(), Equip(), KnockOut(), SmokePuff(),
                                 Splinters(), Explosion(), Rescue()}) {
    for (int use = 0; use < 2; ++use) {
      SCOPED_TRACE(recipe.path);
      SceneObject& effect = Pools::Spawn(PoolKeys::Hit, recipe);
      const auto layers = effect.GetAllInChildren<ParticleSystem>();
      const auto isShowing = [&] {
        return std::ranges::any_of(layers, [](const auto& layer) { return !layer->Particles().empty(); });
      };
      RunFrames();
      EXPECT_TRUE(isShowing());

      bool wasCutShort = false;
      // Remembers whether particles were showing just before the last step, so an effect that
      // switches off with particles still alive is caught. The limit of 240 steps ends the loop if
      // it never switches off.
      for (int frame = 0; frame < 240 && effect.IsActive(); ++frame) {
        wasCutShort = isShowing();
        RunFrames();
      }
      EXPECT_FALSE(wasCutShort);
      EXPECT_EQ(Pools::SpawnedCount(PoolKeys::Hit), 0);
    }
  }
}

}  // namespace
