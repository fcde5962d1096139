/*
 * Among the bodies in range with the right tag, picks the nearest one with a clear line from the
 * eye, and leaves the choice to the base finder if there is none.
 */
#include "spider/bodies/FinderInSight.h"

#include "engine/physics/Physics.h"
#include "spider/bodies/HeroBaseSpider.h"

void FinderInSight::OnFindTarget(bool force) {
  const Vec3 eye = transform().Position();
  Physics& physics = Use<Physics>();
  Ref<HeroBaseSpider> best;
  float bestDistance = 0;
  for (const Ref<Collider>& collider : physics.OverlapSphere(eye, radius, layer)) {
    if (const auto body = HeroBaseSpider::Behind(*collider, tag)) {
      const Vec3 line = body->Position() - eye;
      const float distance = glm::length(line);
      // The ray is cast only for a body that would beat the best so far, and only as far as that
      // body, so obstacles behind it do not count. With bodies at 6 (clear), 4 (hidden) and 5
      // (clear), the result is the one at 5.
      if ((!best || distance < bestDistance) &&
          !physics.Raycast(eye, Normalized(line), distance, obstacles)) {
        best = body;
        bestDistance = distance;
      }
    }
  }
  if (best) {
    SetTarget(best);
  } else {
    FinderNearestComponent::OnFindTarget(force);
  }
}
