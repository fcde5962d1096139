#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// Maps progress from 0 to 1 onto the curve. Both ends are exact; between them some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
