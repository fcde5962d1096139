#include "duel/NamePlates.h"

#include "engine/camera/Damping.h"
#include "engine/render/Camera.h"

void NamePlates::OnLateFrame() {
  const Vec3 first = plates[0]->Parent()->Position();
  const Vec3 apart = plates[1]->Parent()->Position() - first;
  const float distance = first.z - Camera::Main()->transform().Position().z;
  const float scale = std::clamp(distance / naturalDistance, 0.7f, 2.f);

  const Vec2 overlap = size * scale - glm::abs(Vec2(apart));
  const bool collide =
      overlap.x > 0 && overlap.y > 0 && plates[0]->object().IsActive() && plates[1]->object().IsActive();
  shift = Lerp(shift, collide ? std::copysign(overlap.x / 2, apart.x) : 0, CatchUp(0.06f));

  plates[0]->SetLocalPosition({-shift, 0, 0});
  plates[1]->SetLocalPosition({shift, 0, 0});
  for (const Ref<Transform>& plate : plates) {
    plate->SetLocalScale(scale);
  }
}
