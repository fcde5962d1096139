/*
 * Holds the state behind the Tween handles and the list that advances it, from which ended tweens
 * and those without a target are erased after each pass.
 */
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

struct TweenState {
  bool IsRunning() const { return !hasEnded && target; }
  void Advance();

  // TweenProgress fills the first four fields by position, so their order matters.
  Ref<Object> target;
  float duration = 0;
  std::function<void(float)> apply;
  std::function<float()> begin;
  Callback onComplete;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  double elapsed = 0;
  bool isUnscaled = false;
  bool isBySpeed = false;
  bool hasBegun = false;
  bool hasEnded = false;
};

/// The running tweens, oldest first. Internal to the engine.
struct Tweens {
  void Advance();

  std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace engine
