/*
 * Bends linear progress into easing curves. Only the accelerating shapes are written out; Out and
 * InOut mirror them, which relies on each shape running from 0 at 0 to 1 at 1.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

using Curve = float (*)(float);

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

// Dips below 0 before it rises: at 0.5 it gives about -0.088, so OutBack gives 1.088 there.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten per cent.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(Curve in, float t) {
  return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (!(t > 0 && t < 1)) {
    return Clamp01(t);
  }
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
  }
  return t;
}

}  // namespace engine
