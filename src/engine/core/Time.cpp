#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/System.h"

namespace engine {
namespace {

/// Bounds a frame's work when a tiny step meets a large scale.
constexpr double kMostStepsOwed = 32;

struct FrameClock {
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
  float scale = 1;
  float step = 0.02f;
  /// Counted in steps rather than seconds, so that shortening the step for slow motion causes no burst.
  double stepsOwed = 0;
  float runningStep = 0;  ///< The length of the step now running, else 0.
};

FrameClock& State() {
  return Use<FrameClock>();
}

}  // namespace

float Time::Delta() {
  return State().runningStep > 0 ? State().runningStep : State().delta;
}

float Time::RealDelta() {
  return State().realDelta;
}

double Time::Now() {
  return State().now;
}

double Time::RealNow() {
  return State().realNow;
}

int64_t Time::Frame() {
  return State().frame;
}

float Time::Scale() {
  return State().scale;
}

void Time::SetScale(float scale) {
  State().scale = std::max(0.0f, scale);
}

float Time::Step() {
  return State().step;
}

void Time::SetStep(float seconds) {
  State().step = std::max(0.0f, seconds);
}

float Time::StepFraction() {
  return static_cast<float>(std::min(State().stepsOwed, 1.0));
}

void Time::BeginFrame(float realDelta) {
  FrameClock& clock = State();
  clock.realDelta = std::clamp(realDelta, 0.0f, kLongestFrame);
  clock.delta = clock.realDelta * clock.scale;
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  ++clock.frame;
  if (clock.step > 0) {
    clock.stepsOwed = std::min(clock.stepsOwed + double{clock.delta} / clock.step, kMostStepsOwed);
  }
}

bool Time::NextStep() {
  FrameClock& clock = State();
  const bool isDue = clock.stepsOwed >= 1 && clock.step > 0 && clock.scale > 0;
  clock.runningStep = isDue ? clock.step : 0;
  clock.stepsOwed -= isDue ? 1 : 0;
  return isDue;
}

}  // namespace engine
