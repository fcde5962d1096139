/*
 * Forwards a projectile's lifecycle to the parts on the same object. Creation settles the movement
 * and damage parts, then gathers one list for each moment; the later callbacks walk those lists.
 * The `Init` overloads only store the aim of a flight for subclasses to use.
 */
#include "actors/bullets/Bullet.h"

#include "actors/bullets/BulletParts.h"

namespace Tarvic::Framework {

void Bullet::Init(Ref<IActor> attacker, Ref<IActor> defender, float) {
  this->attacker = attacker;
  this->defender = defender;
}

void Bullet::Init(Ref<IActor> attacker, Ref<IActor> defender, Vec3 direction) {
  this->attacker = attacker;
  this->defender = defender;
  this->direction = direction;
}

void Bullet::Init(Vec3 targetPosition) {
  this->targetPosition = targetPosition;
}

void Bullet::Init(Vec3 targetPosition, Callback onComplete) {
  this->onComplete = std::move(onComplete);
  this->targetPosition = targetPosition;
}

void Bullet::OnCreate() {
  SceneObject& host = object();
  // Both parts are settled before the lists are gathered, so that a fallback added here is in
  // `AwakeComponents` too and receives its projectile.
  bulletMovementComponent = FindOrAddPart<IBulletMovementComponent, NullBulletMovementComponent>(host);
  bulletDamageComponent = FindOrAddPart<IBulletDamageComponent, NullBulletDamageComponent>(host);

  // The lists are filled only here, so a behaviour added to the object later gets none of these
  // calls.
  AwakeComponents = host.GetAll<IAwakeBullet>();
  EnableComponents = host.GetAll<IEnableBullet>();
  StartComponents = host.GetAll<IStartBullet>();
  UpdateComponents = host.GetAll<IUpdateBullet>();
  DisableComponents = host.GetAll<IDisableBullet>();
  DestroyComponents = host.GetAll<IDestroyBullet>();

  ForwardMoment(AwakeComponents, &IAwakeBullet::AwakeComponent, *this);
}

void Bullet::OnActivate() {
  ForwardMoment(EnableComponents, &IEnableBullet::EnableComponent, *this);
}

void Bullet::OnFirstFrame() {
  ForwardMoment(StartComponents, &IStartBullet::StartComponent, *this);
}

void Bullet::OnFrame() {
  // Parts get the frame time here; one that needs the projectile must keep it from
  // `AwakeComponent`.
  ForwardMoment(UpdateComponents, &IUpdateBullet::UpdateComponent, Time::Delta());
}

void Bullet::OnDeactivate() {
  ForwardMoment(DisableComponents, &IDisableBullet::DisableComponent, *this);
}

void Bullet::OnDestroy() {
  ForwardMoment(DestroyComponents, &IDestroyBullet::DestroyComponent, *this);
}

}  // namespace Tarvic::Framework
