#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InCubic,
  InOutCubic,
  InBack,
  OutBack,
};

/// Maps progress from 0 to 1 onto the curve. Both ends are exact; between them some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
