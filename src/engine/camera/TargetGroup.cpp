/*
 * Averages the positions of the members that count: weights 1 and 3 at x 0 and 8 give 6.
 */
#include "engine/camera/TargetGroup.h"

namespace engine {

Vec3 TargetGroup::Centre() const {
  Vec3 sum;
  float weight = 0;
  for (const Member& member : members) {
    if (member.Counts()) {
      sum += member.target->Position() * member.weight;
      weight += member.weight;
    }
  }
  return weight > 0 ? sum / weight : transform().Position();
}

}  // namespace engine
