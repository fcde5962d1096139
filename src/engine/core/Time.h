#pragma once

#include <cstdint>

namespace engine {

/// The frame clocks, in seconds. They all stand still while the game is paused or covered.
class Time {
public:
  /// Frames longer than this are cut to it.
  static constexpr float kLongestFrame = 0.1f;

  /// The frame's length in scaled game time; inside a physics step, the step.
  static float Delta();
  static float RealDelta();
  /// Scaled and unscaled time since the start.
  static double Now();
  static double RealNow();
  static int64_t Frame();

  /// A new scale takes effect with the next frame; only a scale of 0 also stops this frame's steps.
  static float Scale();
  static void SetScale(float scale);

  /// The physics step in scaled time, 0.02 at the start. A step of 0 runs no steps.
  static float Step();
  static void SetStep(float seconds);
  /// How far the frame has got from the last step towards the next, from 0 to 1.
  static float StepFraction();

private:
  friend class Engine;

  static void BeginFrame(float realDelta);
  /// Enters the next due step, or answers false and returns to frame time.
  static bool NextStep();
};

}  // namespace engine
