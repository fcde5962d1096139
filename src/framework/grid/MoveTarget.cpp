/*
 * Places its object where a ray through the touch meets a collider in hitLayers. Only the frame in
 * which the finger goes down counts, so dragging has no effect, and a miss leaves the object where
 * it is.
 */
#include "framework/grid/MoveTarget.h"

#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Tarvic::Framework {

void MoveTarget::OnFrame() {
  const auto fingers = Use<Touch>().Fingers();
  if (fingers.empty() || !fingers.front()->wentDown) {
    return;
  }
  const Ray ray = Camera::Main()->ScreenPointToRay(fingers.front()->position);
  if (const auto hit = Use<Physics>().Raycast(ray.origin, ray.direction, Physics::kUnlimited, hitLayers)) {
    transform().SetPosition(hit->point);
  }
}

}  // namespace Tarvic::Framework
