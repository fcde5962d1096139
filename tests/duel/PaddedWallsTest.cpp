#include "content/arenas/Arenas.h"
#include "duel/DuelTest.h"

namespace {

using PaddedWallsTest = DuelTest;

/// The speed of the fighter's centre of mass.
Vec3 Drift(Ref<HeroRagdollBase> fighter) {
  Vec3 momentum(0);
  float mass = 0;
  for (const Ref<RigidBody>& body : fighter->object().GetAllInChildren<RigidBody>()) {
    momentum += body->Velocity() * body->mass;
    mass += body->mass;
  }
  return momentum / mass;
}

TEST_F(PaddedWallsTest, AFighterAtRestOnASideStaysThereWhileTheStickRests) {
  for (const Vec3& side : {-kRight, kRight, -kUp}) {
    SCOPED_TRACE(testing::PrintToString(side));
    Enter();
    // Its outermost part a hand's breadth from the pad, with the bot across the ring.
    Transform& figure = player->transform();
    figure.SetPosition(side * (content::kArenaHalfSize - 1.6f) + (side == -kUp ? Vec3(-3, 0, 0) : Vec3(0)));
    bot->transform().SetPosition(-side * 4.f);
    player->Fight();
    bot->Fight();

    float fastest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames();
      fastest = std::max(fastest, glm::dot(Drift(player), -side));
    }
    EXPECT_LT(fastest, 1.5f) << "only gravity and its own limbs move it";
  }
}

}  // namespace
