/*
 * Rotation and vector helpers that give a defined result where the plain formula would divide by
 * zero or lose its axis.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // A tiny negative from rounding becomes 0 instead of almost 360, while -90 becomes 270.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Crossing with a nearly parallel axis would leave almost nothing to normalise, so a direction
  // close to z is crossed with up instead.
  return glm::normalize(glm::cross(std::abs(direction.z) < 0.9f ? kForward : kUp, direction));
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, t));
}

Vec3 SafeDivide(Vec3 value, Vec3 by) {
  Vec3 result;
  for (int axis = 0; axis < 3; ++axis) {
    result[axis] = std::abs(by[axis]) > 1e-12f ? value[axis] / by[axis] : 0;
  }
  return result;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference is -340, which gives 20.
  return std::remainder(to - from, 360.0f);
}

float AngleOf(Vec2 direction) {
  return glm::degrees(std::atan2(direction.y, direction.x));
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost turn acts first.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The horizontal length of the turned z axis, which shrinks to 0 as it points straight up or
  // down.
  const float level = std::hypot(m[2].x, m[2].z);
  const float x = std::atan2(-m[2].y, level);
  if (level < 1e-4f) {
    // Looking straight up or down, y and z turn about one axis: y takes it all.
    return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  }
  return {WrapDegrees(x), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) {
    return {};
  }
  const Vec3 x = Normalized(glm::cross(up, z));
  // With `up` along `forward`, or zero, there is no sideways axis to build from.
  if (x == Vec3(0)) {
    return FromToRotation(kForward, z);
  }
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // Opposite directions have a cross product near zero, so any perpendicular axis serves for the
  // half turn.
  if (cosine < -0.99999f) {
    return AngleAxis(180, AnyPerpendicular(a));
  }
  // Normalising halves the angle: at 90 degrees the parts 1 and 1 become the cosine and sine of
  // 45.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
