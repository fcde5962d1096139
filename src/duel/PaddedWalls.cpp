/*
 * Watches the bodies in each step for one that is close to a wall and fast towards it. Such a bump
 * gives the nearby pieces a dent and restarts their age, and `OnFrame` turns both into a fading
 * swing about each piece's home.
 */
#include "duel/PaddedWalls.h"

#include "data/keys/PoolKeys.h"
#include "engine/core/Pools.h"
#include "engine/physics/RigidBody.h"

namespace {

/// A body this near to a wall, and this fast towards it, is about to hit it.
constexpr float kReach = 0.65f;
constexpr float kLeastSpeed = 3.5f;
constexpr float kSecondsBetweenBumps = 0.3f;

constexpr float kDentRadius = 3.5f;
constexpr float kDentPerSpeed = 0.13f;
constexpr float kDeepestDent = 1.1f;
constexpr float kWobbleSpeed = 20;  ///< Radians a second.
constexpr float kWobbleDecay = 6;

}  // namespace

void PaddedWalls::OnFirstFrame() {
  // Gathered once: a body created later bumps nothing.
  bodies = SceneObject::FindAll<RigidBody>();
  for (Transform* child : transform().Children()) {
    pieces.push_back({child, child->LocalPosition()});
  }
}

void PaddedWalls::OnStep() {
  for (const Ref<RigidBody>& body : bodies) {
    for (const Vec3& outward : {kUp, -kUp, kRight, -kRight}) {
      const float gap = halfSize - glm::dot(body->Position(), outward);
      const float speed = glm::dot(body->Velocity(), outward);
      // One timer serves all bodies and walls, so in a corner only the first wall tested gives
      // way.
      if (gap < kReach && speed > kLeastSpeed && Time::Now() >= nextBumpAt) {
        Bump(body->Position() + outward * gap, outward, speed);
      }
    }
  }
}

void PaddedWalls::Bump(Vec2 point, Vec2 outward, float speed) {
  nextBumpAt = Time::Now() + kSecondsBetweenBumps;
  Pools::Spawn(PoolKeys::Hit, dust, {point, 0});
  for (Piece& piece : pieces) {
    // Falls from 1 at the point of impact to 0 at 3.5 away.
    const float share = 1 - glm::distance(Vec2(piece.home), point) / kDentRadius;
    if (share > 0) {
      // A bump at speed 5 dents by 0.65 at its centre and half that at 1.75 away; from about 8.5
      // on the cap holds.
      piece.dent = outward * share * std::min(speed * kDentPerSpeed, kDeepestDent);
      piece.age = 0;
    }
  }
}

void PaddedWalls::OnFrame() {
  for (Piece& piece : pieces) {
    if (piece.dent != Vec2(0)) {
      // Real time keeps the wobble going at full pace while the game is slowed.
      piece.age += Time::RealDelta();
      const float swing = std::sin(piece.age * kWobbleSpeed) * std::exp(-piece.age * kWobbleDecay);
      // Cleared before the position is set, so the last pass puts the piece exactly at home.
      piece.dent = piece.age < 1 ? piece.dent : Vec2(0);
      piece.transform->SetLocalPosition(piece.home + Vec3(piece.dent * swing, 0));
    }
  }
}
