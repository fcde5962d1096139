#include "framework/effects/Spinners.h"

namespace Tarvic::Framework {
namespace {

struct Spin {
  bool isOn = false;
  float speed = 0;
  float* angle = nullptr;
};

/// Sets all the turning axes at once. One by one, an x beyond 90 would read back as a flip of y and z.
void Turn(Transform& transform, const std::array<Spin, 3>& spins) {
  Vec3 angles = transform.LocalEulerAngles();
  if (spins[0].isOn && std::abs(DeltaAngle(0, *spins[0].angle)) > 90) {
    angles += Vec3(0, 180, 180);
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (const auto [isOn, speed, angle] = spins[axis]; isOn) {
      *angle += speed * Time::Delta();
      angles[axis] = *angle = std::abs(*angle) >= 360 ? 0 : *angle;
    }
  }
  transform.SetLocalEulerAngles(angles);
}

}  // namespace

void RotateFx::OnFrame() {
  Turn(transform(), {{{}, {}, {true, speed, &z}}});
}

void RotateEffect::OnFrame() {
  Turn(transform(), {{{x, xSpeed, &xValue}, {y, ySpeed, &yValue}, {z, zSpeed, &zValue}}});
}

void RotateConfigFx::OnFrame() {
  Turn(transform(), {{{rotateX, speedX, &x}, {rotateY, speedY, &y}, {rotateZ, speedZ, &z}}});
}

}  // namespace Tarvic::Framework
