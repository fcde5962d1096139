#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space: x right, y up, z away from the camera. Angles are degrees. Vectors start as zero, rotations and
// matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kClearWhite{1, 1, 1, 0};  ///< The end of a fade that must not darken on the way.

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  /// The area that both cover; empty when they do not meet.
  Rect Intersect(const Rect& other) const {
    return FromCorners(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The mixes do not clamp `t`, so that overshooting eases work.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Not-a-number reads as 0.
constexpr float Clamp01(float value) {
  return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Eases a share from 0 to 1 in and out.
constexpr float SmoothStep(float t) {
  return t * t * (3 - 2 * t);
}

template <class Vector>
float SquaredLength(const Vector& v) {
  return glm::dot(v, v);
}

/// Of length 1, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector(0);
}

template <class Vector>
Vector ClampLength(const Vector& v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

/// Steps towards `to` by at most `maxDistance`.
template <class Vector>
Vector MoveTowards(const Vector& from, const Vector& to, float maxDistance) {
  return glm::distance(from, to) <= maxDistance ? to : from + ClampLength(to - from, maxDistance);
}

/// Divides axis by axis; an axis divided by zero gives zero.
Vec3 SafeDivide(Vec3 value, Vec3 by);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

/// Anticlockwise from the x axis, from -180 to 180.
float AngleOf(Vec2 direction);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
  return Euler(Vec3{x, y, z});
}
/// The inverse of `Euler`, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`, with y as near to `up` as it goes. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
