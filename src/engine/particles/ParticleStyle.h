#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/paint/Sprite.h"

namespace engine {

/// Each particle draws its own value from between the two.
struct Between {
  Between(float value = 0) : min(value), max(value) {}
  Between(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

struct ParticleBurst {
  int count = 1;
  float time = 0;  ///< Seconds into each run; less than its duration.
};

/// How the particles of one system are born and how they live. Lengths are in the units of the system's own
/// space, so that scaling its object scales the whole effect; times are seconds and angles degrees.
struct ParticleStyle {
  float duration = 1;  ///< Of one run of emitting.
  bool looping = false;
  bool playOnActivate = true;
  bool unscaledTime = false;
  bool followsObject = false;  ///< Living particles move with the object, instead of staying where they were.
  int maxParticles = 256;

  std::vector<ParticleBurst> bursts;
  float rate = 0;  ///< Particles in a second.

  /// They fly within `spread` of `direction`; 180 is every way.
  Vec3 direction{0, 1, 0};
  float spread = 180;
  bool flat = true;  ///< They keep to the xy plane.
  Between radius;    ///< How far along its way each starts.
  Vec3 box;          ///< Half the size of a box in which the starts are scattered.

  Between lifetime = 1;
  Between speed = 1;
  Between size = 1;  ///< The width.
  Between rotation;
  Between spin;
  std::vector<Color> colors;  ///< Each takes one of these; white when there are none.

  Vec3 gravity;     ///< In world directions, unless they follow the object.
  float drag = 0;   ///< The speed falls by the factor e in 1 / drag seconds.
  float swirl = 0;  ///< Degrees in a second about the z axis through the emitter.
  float pull = 0;   ///< Draws them towards the emitter, as `drag` slows them.

  /// Factors at even intervals from birth to death; empty is 1 throughout.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;

  float aspect = 1;            ///< Stretches the height.
  bool alongVelocity = false;  ///< The picture's top points the way it flies, as for a spark.
  SpritePtr sprite;            ///< Null is a plain square.
};

}  // namespace engine
