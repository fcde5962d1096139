/*
 * Finds a struck fighter by tag: the Defender is looked up once a tag matches, so a tagged part
 * must carry one.
 */
#include "duel/Defender.h"

#include "data/keys/TagKeys.h"
#include "duel/HeroRagdollBase.h"
#include "engine/physics/Collider.h"

Ref<HeroRagdollBase> Defender::FighterOf(const Collider& collider) {
  const SceneObject& part = collider.object();
  for (const char* tag : {TagKeys::Head, TagKeys::Body, TagKeys::Arm, TagKeys::Leg}) {
    if (part.HasTag(tag)) {
      return part.Get<Defender>()->heroRagdollBase;
    }
  }
  return {};
}
