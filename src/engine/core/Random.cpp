/*
 * Steps a 64-bit state and shapes the result into ranges, fractions and points in a disc or ball.
 * Results depend on the order of calls, since a draw advances the state. Named streams derive from
 * the engine's configured seed, and the shared generator is one of them.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct SharedStream {
  RandomStream stream = Random::Stream("shared");
};

template <class Vector>
Vector InsideUnitBall(RandomStream& stream) {
  Vector point;
  // Points outside the ball are drawn again, which keeps the spread even but uses a varying number
  // of draws.
  do {
    for (int axis = 0; axis < Vector::length(); ++axis) {
      point[axis] = stream.Range(-1.0f, 1.0f);
    }
  } while (SquaredLength(point) > 1);
  return point;
}

}  // namespace

uint64_t RandomStream::Next() {
  // SplitMix64.
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
  // An empty range returns without drawing, so the state does not move.
  if (max <= min) {
    return min;
  }
  // Widening first avoids int overflow: from -2000000000 to 2000000000 the span is 4000000000.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
  return std::lerp(min, max, Value());
}

float RandomStream::Value() {
  // The top 24 bits give 0 to 16777215, which a float holds exactly, so both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / 0xffffff;
}

Vec2 RandomStream::InsideUnitCircle() {
  return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomStream::InsideUnitSphere() {
  return InsideUnitBall<Vec3>(*this);
}

RandomStream& Random::Shared() {
  return Use<SharedStream>().stream;
}

RandomStream Random::Stream(std::string_view purpose) {
  uint64_t seed = RandomStream(Engine::Config().seed).Next();
  // Each letter is mixed into the seed left by the one before, so their order counts.
  for (const unsigned char letter : purpose) {
    seed = RandomStream(seed ^ letter).Next();
  }
  return RandomStream(seed);
}

}  // namespace engine
