/*
 * Moves the object towards the influence-weighted mean of its targets, each axis on its own, and
 * leaves z alone.
 */
#include "engine/camera/Follower2D.h"

#include "engine/camera/Damping.h"

namespace engine {

void Follower2D::OnLateFrame() {
  Vec2 sum;
  Vec2 total;
  for (const Target& target : targets) {
    if (target.transform) {
      const Vec2 influence(target.horizontalInfluence, target.verticalInfluence);
      sum += Vec2(target.transform->Position()) * influence;
      total += influence;
    }
  }

  // The first call uses 1, which lands right on the goal.
  const float share = std::exchange(hasStarted, true) ? CatchUp(lag) : 1;
  Vec3 position = transform().Position();
  for (int axis = 0; axis < 2; ++axis) {
    // An axis without influence stays put, which also avoids dividing by zero.
    if (total[axis] > 0) {
      position[axis] = Lerp(position[axis], sum[axis] / total[axis] + offset[axis], share);
    }
  }
  transform().SetPosition(position);
}

}  // namespace engine
