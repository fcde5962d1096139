#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

/// Things that a virtual camera keeps in the picture together.
class TargetGroup : public Component {
public:
  struct Member {
    Ref<Transform> target;
    /// How strongly it draws the middle of the picture. At any weight above 0 it is kept wholly in view.
    float weight = 1;
    float radius = 0;

    bool Counts() const { return target && weight > 0; }
  };

  std::vector<Member> members;

  /// The weighted mean of the members, or the group's own position when none counts.
  Vec3 Centre() const;
};

}  // namespace engine
