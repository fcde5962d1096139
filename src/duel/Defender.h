#pragma once

#include "duel/Mounts.h"

namespace engine {
class Collider;
}

class HeroRagdollBase;

/// A part of a fighter that can be hit. It sits beside a collider tagged "Head", "Body", "Arm" or "Leg".
class Defender : public Mount {
public:
  Ref<HeroRagdollBase> heroRagdollBase;

  /// The fighter that such a collider belongs to; empty for any other collider.
  static Ref<HeroRagdollBase> FighterOf(const Collider& collider);

protected:
  void OnCreate() override { HangUnderTarget(); }
};
