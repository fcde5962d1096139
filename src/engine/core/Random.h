#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
  explicit RandomStream(uint64_t seed) : state(seed) {}

  uint64_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both possible.
  float Range(float min, float max);
  /// From 0 to 1, both possible.
  float Value();
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

private:
  uint64_t state;
};

/// The game's shared generator, seeded by the engine.
class Random {
public:
  static int Range(int min, int max) { return Shared().Range(min, max); }
  static float Range(float min, float max) { return Shared().Range(min, max); }
  static float Value() { return Shared().Value(); }
  static RandomStream& Shared();

  /// A generator of its own, from the engine's seed and `purpose`. Drawing from it disturbs no other.
  static RandomStream Stream(std::string_view purpose);
};

}  // namespace engine
