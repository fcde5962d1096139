/*
 * Turns a camera's fields and transform into matrices and converts points between world and
 * screen. Both directions and the projection matrix share `HalfHeightAt` and `PixelRect`, so what
 * is drawn and what is picked agree. Activation lists the camera on the stage, where `Main` looks
 * first.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Pass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Stage.h"

namespace engine {

Ref<Camera> Camera::Main() {
  const auto firstMain = [](const std::vector<Ref<Camera>>& cameras) {
    const auto found =
        std::ranges::find_if(cameras, [](const Ref<Camera>& c) { return c->isMain && c->IsEnabled(); });
    return found == cameras.end() ? Ref<Camera>() : *found;
  };
  // While a scene wakes, its camera may not have had its turn yet.
  const Ref<Camera> awake = firstMain(Use<Stage>().cameras.Active());
  return awake ? awake : firstMain(SceneObject::FindAll<Camera>());
}

void Camera::OnActivate() {
  Use<Stage>().cameras.Add(*this);
}

Rect Camera::PixelRect() const {
  // The viewport is ignored here, as a target texture is filled whole.
  if (targetTexture) {
    return {0, 0, static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
  }
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  return {viewport.x * width, viewport.y * height, viewport.width * width, viewport.height * height};
}

int Camera::PixelWidth() const {
  // `Frame` rounds its viewport through the same `PixelBox::From`, so the sizes match.
  return PixelBox::From(PixelRect()).width;
}

int Camera::PixelHeight() const {
  return PixelBox::From(PixelRect()).height;
}

float Camera::Aspect() const {
  const Rect rect = PixelRect();
  // An empty rectangle gives 1, which keeps the projection finite.
  return rect.width > 0 && rect.height > 0 ? rect.width / rect.height : 1;
}

float Camera::HalfHeightAt(float distance) const {
  // The clamp keeps the tangent finite and above zero. At 60 degrees and a distance of 10 the
  // result is 10 * tan(30°), about 5.77.
  return orthographic ? orthographicSize
                      : distance * std::tan(glm::radians(std::clamp(fieldOfView, 0.1f, 179.f)) / 2);
}

Mat4 Camera::ViewMatrix() const {
  // For a unit quaternion the conjugate is the inverse. Leaving out the scale keeps a scaled
  // parent from distorting the view.
  const Quat inverse = glm::conjugate(transform().Rotation());
  Mat4 view = glm::mat4_cast(inverse);
  view[3] = Vec4(inverse * -transform().Position(), 1);
  return view;
}

Mat4 Camera::ProjectionMatrix() const {
  const float top = HalfHeightAt(1);
  const float right = top * Aspect();
  // At distance 1 the half height is the tangent of half the angle, so `atan` gives back the
  // clamped field of view.
  return orthographic ? glm::orthoLH_NO(-right, right, -top, top, nearClip, farClip)
                      : glm::perspectiveLH_NO(2 * std::atan(top), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 point = glm::conjugate(transform().Rotation()) * (world - transform().Position());
  const Rect rect = PixelRect();
  // At z = 0 a perspective view has no height, and the point falls on the centre instead of
  // dividing by zero. Behind the camera the half height is negative, which mirrors the point; a
  // caller can tell by the negative z.
  const float halfHeight = HalfHeightAt(point.z);
  const float pixelsPerUnit = halfHeight == 0 ? 0 : rect.height / (2 * halfHeight);
  return {rect.Centre() + Vec2(point) * pixelsPerUnit, point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Rect rect = PixelRect();
  // The inverse of `WorldToScreenPoint`: an orthographic size of 5 on 1000 pixels makes 0.01 units
  // per pixel.
  const float unitsPerPixel = rect.height == 0 ? 0 : 2 * HalfHeightAt(screen.z) / rect.height;
  const Vec2 offset = Vec2(screen) - rect.Centre();
  return transform().Position() + transform().Rotation() * Vec3(offset * unitsPerPixel, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // A long baseline keeps the direction exact for a camera far from the origin.
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  return {origin, glm::normalize(ScreenToWorldPoint({screen, nearClip + 100}) - origin)};
}

}  // namespace engine
