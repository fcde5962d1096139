/*
 * Scales a shadow by its body's height: with the default fields, 3 above the floor gives two
 * thirds.
 */
#include "duel/FloorShadow.h"

void FloorShadow::OnLateFrame() {
  const Vec3 at = body->Position();
  transform().SetPosition({at.x, floorY, 0});
  transform().SetLocalScale(body->object().IsActive() ? Clamp01(1 - (at.y - floorY) / goneAtHeight) : 0);
}
