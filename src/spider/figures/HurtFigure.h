#pragma once

#include <vector>

#include "actors/IActor.h"

namespace engine {
class AlphaGroup;
class ParticleSystem;
class RigidBody;
}  // namespace engine

/// Shows harm on an actor's model: it flushes and flinches at each wound, and once dead it tumbles with loose
/// limbs until it comes to lie on its side. It sits on the actor's object, and changes nothing of the game.
class HurtFigure : public Behaviour, public IListener {
public:
  struct Limb {
    Ref<Transform> bone;
    float slack = 0;  ///< Its roll, in degrees, when the figure lies still.
  };

  void OnAddListener(IActor& actor) override;
  void OnRemoveListener(IActor& actor) override;

  Ref<RigidBody> rb;
  Ref<Transform> tumble;  ///< Above the model, in the middle of the body.
  std::vector<Limb> limbs;
  float lyingDrop = 0;  ///< How much lower its middle is when it lies.
  Ref<ParticleSystem> dizziness;
  Ref<AlphaGroup> alarm;  ///< If there is one, it is switched on at a wound and fades with the pain.

private:
  void OnLateFrame() override;
  void OnHealthChanged(IHealthComponent& health);
  void OnDie(IActor& actor);
  void Flinch();
  void Tumble();

  float healthShare = 0;
  float pain = 0;  ///< 1 at a wound, and fades in real time.
  bool isDown = false;
  float roll = 0;
  float spinSide = 1;
  float drop = 0;
};
