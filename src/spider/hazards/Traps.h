#pragma once

#include "engine/core/Template.h"
#include "engine/physics/ContactListener.h"
#include "framework/Prelude.h"

/// A bomb, which goes off at the first touch of the hero or of an enemy and hurts that one alone.
class BoomSpider : public Behaviour, public ContactListener {
public:
  float damageRate = 0.3f;  ///< Of the body's present health.
  Template effect;

private:
  void OnTriggerEnter(Collider& other) override;
};

/// A spinning saw, which hurts the hero at each new touch.
class SawSpider : public Behaviour, public ContactListener {
public:
  float damage = 10;        ///< Unused: see `damageRate`.
  float speed = 50;         ///< Degrees to the second.
  float damageRate = 0.1f;  ///< Of the hero's full health.

private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  float z = 0;
};
