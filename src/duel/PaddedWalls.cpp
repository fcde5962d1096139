#include "duel/PaddedWalls.h"

#include "data/keys/PoolKeys.h"
#include "duel/HeroRagdollBase.h"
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

/// A fighter with any part this near a side is thrown back off it, up to this speed within this time, and
/// then left alone for a while.
constexpr float kThrowReach = 0.9f;
constexpr float kThrowSpeed = 11;
constexpr float kThrowSeconds = 0.12f;
/// Nobody is thrown in slow motion, nor for this many real seconds after the game changes speed, so that
/// slow motion shows a blow where it lands.
constexpr float kCalmAfterChange = 0.15f;
constexpr float kSecondsBetweenThrows = 0.5f;
/// A throw that would head within this of the other fighter turns this far aside.
constexpr float kSlipCosine = 0.7f;
constexpr float kSlipAngle = 0.9f;  // Radians.

}  // namespace

void PaddedWalls::OnFirstFrame() {
  bodies = SceneObject::FindAll<RigidBody>();
  for (Transform* child : transform().Children()) {
    pieces.push_back({child, child->LocalPosition()});
  }
  for (const Ref<HeroRagdollBase>& hero : SceneObject::FindAll<HeroRagdollBase>()) {
    fighters.push_back({hero, hero->object().GetAllInChildren<RigidBody>()});
  }
}

void PaddedWalls::OnStep() {
  for (const Ref<RigidBody>& body : bodies) {
    for (const Vec3& outward : {kUp, -kUp, kRight, -kRight}) {
      const float gap = halfSize - glm::dot(body->Position(), outward);
      const float speed = glm::dot(body->Velocity(), outward);
      if (gap < kReach && speed > kLeastSpeed && Time::Now() >= nextBumpAt) {
        Bump(body->Position() + outward * gap, outward, speed);
      }
    }
  }
  if (std::exchange(timeScale, Time::Scale()) != Time::Scale()) {
    scaleChangedAt = Time::RealNow();
  }
  // Once someone is down, the winner is left to float.
  const auto isUp = [](const Fighter& fighter) { return fighter.hero && !fighter.hero->IsDie(); };
  if (fighters.size() == 2 && std::ranges::all_of(fighters, isUp)) {
    ThrowBack(0);
    ThrowBack(1);
  }
}

void PaddedWalls::ThrowBack(size_t index) {
  Fighter& fighter = fighters[index];
  const bool isCalm = Time::Scale() == 1 && Time::RealNow() >= scaleChangedAt + kCalmAfterChange;
  if (!isCalm || !fighter.hero->isFight) {
    return;
  }
  if (Time::Now() < fighter.throwEndsAt) {
    // A push over a few steps, not a kick: it slows down with the game, and jolts nobody.
    const float gain = kThrowSpeed / kThrowSeconds * Time::Step();
    for (const Ref<RigidBody>& body : fighter.bodies) {
      const float along = glm::dot(Vec2(body->Velocity()), fighter.throwWay);
      body->SetVelocity(body->Velocity() +
                        Vec3(fighter.throwWay, 0) * std::clamp(kThrowSpeed - along, 0.f, gain));
    }
    return;
  }
  const auto isOnASide = [this](const Ref<RigidBody>& body) {
    const Vec3 at = glm::abs(body->Position());
    return halfSize - std::max(at.x, at.y) < kThrowReach;
  };
  const auto onASide = std::ranges::find_if(fighter.bodies, isOnASide);
  if (Time::Now() < fighter.throwEndsAt + kSecondsBetweenThrows || onASide == fighter.bodies.end()) {
    return;
  }
  fighter.throwEndsAt = Time::Now() + kThrowSeconds;
  // The padding is seen to give the push.
  const Vec3 touch = (*onASide)->Position();
  const Vec3 outward = std::abs(touch.x) > std::abs(touch.y) ? kRight * std::copysign(1.f, touch.x)
                                                             : kUp * std::copysign(1.f, touch.y);
  if (Time::Now() >= nextBumpAt) {
    Bump(touch + outward * (halfSize - glm::dot(touch, outward)), outward, kThrowSpeed);
  }

  // Towards the middle of the ring, but past the other fighter rather than into it.
  const Vec2 at(fighter.hero->rigidbody->Position());
  Vec2 way = glm::length(at) > 0.1f ? -glm::normalize(at) : Vec2(0, 1);
  const Vec2 apart = Vec2(fighters[1 - index].hero->rigidbody->Position()) - at;
  if (glm::length(apart) > 0.1f && glm::dot(glm::normalize(apart), way) > kSlipCosine) {
    const float turn = (apart.x * way.y - apart.y * way.x > 0 ? 1 : -1) * kSlipAngle;
    way = Vec2(way.x * std::cos(turn) - way.y * std::sin(turn),
               way.x * std::sin(turn) + way.y * std::cos(turn));
  }
  fighter.throwWay = way;
}

void PaddedWalls::Bump(Vec2 point, Vec2 outward, float speed) {
  nextBumpAt = Time::Now() + kSecondsBetweenBumps;
  Pools::Spawn(PoolKeys::Hit, dust, {point, 0});
  for (Piece& piece : pieces) {
    const float share = 1 - glm::distance(Vec2(piece.home), point) / kDentRadius;
    if (share > 0) {
      piece.dent = outward * share * std::min(speed * kDentPerSpeed, kDeepestDent);
      piece.age = 0;
    }
  }
}

void PaddedWalls::OnFrame() {
  for (Piece& piece : pieces) {
    if (piece.dent != Vec2(0)) {
      piece.age += Time::RealDelta();
      const float swing = std::sin(piece.age * kWobbleSpeed) * std::exp(-piece.age * kWobbleDecay);
      piece.dent = piece.age < 1 ? piece.dent : Vec2(0);
      piece.transform->SetLocalPosition(piece.home + Vec3(piece.dent * swing, 0));
    }
  }
}
