#pragma once

#include <string>

#include "framework/Prelude.h"

namespace engine {
class ParticleSystem;
}
namespace Tarvic::Framework {
class MixerAnimator;
}

class PlayerSpider;

/// Shows the hero's flight on its model: it hangs from the rope by one hand, trails its legs, somersaults out
/// of a fast swing, aims its blows and stands when it rests. It changes nothing of the game.
///
/// The hero's own object turns in all three axes, so this one keeps itself upright and facing the camera.
class HeroFigure : public Behaviour {
public:
  Ref<PlayerSpider> hero;
  Ref<MixerAnimator> model;
  Ref<Transform> lean;  ///< Between this object and the model.
  Ref<Transform> hips;
  Ref<SceneObject> hook;  ///< Shown at the rope's far end, with its y axis along the rope.
  Ref<ParticleSystem> wake;
  Ref<SceneObject> defeat;  ///< Switched on when the hero dies.
  /// From straight up to the hand that holds the rope, in degrees; that hand is on the model's +x side.
  float gripAngle = 0;
  float headHeight = 1;  ///< Above the hero's middle. It ducks under ceilings that are nearer.
  std::string standClip = "stand";

private:
  void OnLateFrame() override;

  void ChooseLean(Vec2 velocity);
  void FollowLean(float stiffness);
  void TrailLegs(Vec2 velocity);
  void Duck();
  void Squash(Vec2 velocity);
  void PlaceHook();
  void StandOrFall(Vec2 velocity);
  Vec2 Rope() const;
  /// -1 while the hero has mirrored its model.
  float Facing() const;

  bool wasSwinging = false;
  bool isStanding = false;
  float side = 1;  ///< Where the rope was shot to: 1 is the right.
  // Degrees, anticlockwise.
  float goal = 0;
  float roll = 0;
  float rollSpeed = 0;
  float legs = 0;
  float restSeconds = 1;
  Vec2 lastVelocity;
  float bump = 0;  ///< 1 on meeting a wall hard, and fading.
};
