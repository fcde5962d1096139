#pragma once

#include <array>

#include "content/art/Skeleton.h"
#include "engine/ui/Builder.h"

class HeroRagdollBase;

namespace content {

/// The jointed body of a fighter: a skeleton whose bones are rigid bodies that can be hit, and whose hands
/// and feet strike.
class Ragdoll {
public:
  /// Builds it below the fighter's object. The limbs of one `group` pass through each other.
  Ragdoll(HeroRagdollBase& fighter, int group);

  /// The object of a bone's body. That of the chest holds the whole figure.
  engine::Builder operator[](Bone bone) const { return *bones[static_cast<size_t>(bone)]; }

private:
  struct Segment;

  void AddSegment(const Segment& segment, int group) const;
  void AddHitBox(Bone bone, const char* tag) const;
  template <class Limb>
  void AddStriker(Bone socket) const;

  HeroRagdollBase& fighter;
  std::array<engine::SceneObject*, skeleton::kBones.size()> bones{};
};

}  // namespace content
