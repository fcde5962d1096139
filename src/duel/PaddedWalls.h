#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "framework/Prelude.h"

namespace engine {
class RigidBody;
}
class HeroRagdollBase;

/// Makes the pieces of an arena's walls and ceiling, its children, give way and spring back where a fighter
/// bumps into them, and throws a fighter who leans on a side back into the ring, so that a fight does not
/// settle against a wall or in a corner. The colliders stay where they are.
class PaddedWalls : public Behaviour {
public:
  float halfSize = 0;  ///< From the middle of the arena to the inner faces.
  Template dust;       ///< From the pool of hits; the floor raises it too.

private:
  struct Piece {
    Ref<Transform> transform;
    Vec3 home;
    Vec2 dent{0};  ///< The furthest that the last bump moves it.
    float age = 0;
  };

  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;
  void Bump(Vec2 point, Vec2 outward, float speed);
  void ThrowBack(size_t fighter);

  std::vector<Piece> pieces;
  struct Fighter {
    Ref<HeroRagdollBase> hero;
    std::vector<Ref<RigidBody>> bodies;
    double throwEndsAt = -1e9;
    Vec2 throwWay{0};
  };

  std::vector<Ref<RigidBody>> bodies;
  std::vector<Fighter> fighters;
  double nextBumpAt = 0;
  float timeScale = 1;
  double scaleChangedAt = -1e9;
};
