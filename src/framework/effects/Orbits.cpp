/*
 * Moves objects along curves by advancing an angle with frame time and working out the position
 * afresh from it, so that errors in position do not add up.
 */
#include "framework/effects/Orbits.h"

#include <cmath>

void EclipseMovement::OnFirstFrame() {
  posX = transform().Position().x;
  posY = transform().Position().y;
}

void EclipseMovement::OnFrame() {
  const Vec3 centre = rotationCenter->Position();
  posX = centre.x + std::cos(angle) * rotationRadius;
  posY = centre.y + std::sin(angle) * rotationRadius * 0.5f;
  transform().SetPosition({posX, posY, 0});
  // Wrapping at a full turn keeps the angle small, where floats are still precise.
  angle = std::fmod(angle + Time::Delta() * angularSpeed, 2 * kPi);
}

void MirelSpiral::Caculate() {
  angle += Time::Delta() * 5;
  const float radians = glm::radians(angle);
  model->SetLocalPosition(GetPosition(a * radians, radians));
}

Vec3 MirelSpiral::GetPosition(float r, float radians) {
  return r * Vec3(std::sin(radians), 0, std::cos(radians));
}

float MirelSpiral::GetAngle() const {
  const Vec3 direction = Normalized(model->LocalPosition() * Vec3(1, 0, 1));
  // Rounding can push z just past 1, where acos gives NaN. The result runs from 0 to 180, so it
  // does not tell the two sides of the z axis apart.
  return glm::degrees(std::acos(std::clamp(direction.z, -1.0f, 1.0f)));
}
