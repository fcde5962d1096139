#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "framework/Prelude.h"

namespace engine {
class RigidBody;
}

/// Makes the pieces of an arena's walls and ceiling, its children, give way and spring back where a fighter
/// bumps into them. It is only for show: the colliders stay where they are.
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

  std::vector<Piece> pieces;
  std::vector<Ref<RigidBody>> bodies;
  double nextBumpAt = 0;
};
