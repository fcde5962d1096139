/*
 * Steps a missile forward each frame while it is moving, then turns it towards its target.
 */
#include "actors/bullets/Bullet_HomingMissile.h"

namespace Tarvic::Framework {

void Bullet_HomingMissile::OnFrame() {
  if (!isMove) {
    return;
  }
  Transform& self = transform();
  const float step = speed * Time::Delta();
  self.SetPosition(self.Position() + self.Forward() * step);
  if (target) {
    direction = Normalized(target->Position() - self.Position());
    // At speed 5 and a frame of 0.02 s, `step` is 0.1, so a tenth of the remaining turn is made;
    // the clamp keeps a long frame from turning too far.
    self.SetRotation(Lerp(self.Rotation(), LookRotation(direction), Clamp01(step)));
  }
}

}  // namespace Tarvic::Framework
