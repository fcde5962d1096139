/*
 * Listens to an actor's health and death and plays both out on the model in the late frame. A
 * falling share of health sets pain to 1, which Flinch runs down as squash, colour and alarm.
 * Death sets isDown, after which Tumble spins the body while it is fast and eases it onto its side
 * when it is slow.
 */
#include "spider/figures/HurtFigure.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Control.h"

namespace {

constexpr float kPainSeconds = 0.3f;
constexpr Color kFlush{2.5f, 0.6f, 0.6f, 1};
/// Slower than this, a dead body settles.
constexpr float kTumblingSpeed = 2;

}  // namespace

void HurtFigure::OnAddListener(IActor& actor) {
  actor.ActorAction().OnHealthChanged.Add(this, &HurtFigure::OnHealthChanged);
  actor.ActorAction().OnDie.Add(this, &HurtFigure::OnDie);
}

void HurtFigure::OnRemoveListener(IActor& actor) {
  actor.ActorAction().OnHealthChanged.Remove(this, &HurtFigure::OnHealthChanged);
  actor.ActorAction().OnDie.Remove(this, &HurtFigure::OnDie);
}

void HurtFigure::OnHealthChanged(IHealthComponent& health) {
  const float share = std::min(health.Percent(), 1.f);
  // The share starts at 0, so the first report of health is no wound. Healing from 0.4 to 0.6
  // leaves the pain as it is.
  if (share < healthShare) {
    pain = 1;
  } else if (share == 1) {
    // Health that is being set up passes through lower shares, which are no wounds.
    pain = 0;
  }
  healthShare = share;
}

void HurtFigure::OnDie(IActor& actor) {
  isDown = true;
  // Unless it is sent flying, it topples away from where its model faces.
  spinSide = actor.AnimComponent().AnimationTransform().LocalScale().x > 0 ? -1 : 1;
  dizziness->Play();
}

void HurtFigure::OnLateFrame() {
  if (pain > 0) {
    Flinch();
  }
  if (isDown) {
    Tumble();
  }
}

void HurtFigure::Flinch() {
  // The call that reaches 0 also restores the scale and the white colour and hides the alarm;
  // OnLateFrame makes no further one.
  pain = std::max(pain - Time::RealDelta() / kPainSeconds, 0.f);
  const float squash = 0.22f * pain * std::cos((1 - pain) * 3 * kPi);
  tumble->SetLocalScale({1 + squash, 1 - squash, 1});
  for (const Ref<MeshRenderer>& part : tumble->object().GetAllInChildren<MeshRenderer>()) {
    part->color = Lerp(kWhite, kFlush, pain);
  }
  if (alarm) {
    alarm->alpha = pain;
    alarm->object().SetActive(pain > 0);
  }
}

void HurtFigure::Tumble() {
  const Vec3 velocity = rb->Velocity();
  const float speed = glm::length(velocity);
  const float ease = Clamp01(12 * Time::Delta());
  const bool isFlying = speed > kTumblingSpeed;
  if (isFlying) {
    spinSide = velocity.x > 0 ? -1 : 1;
    roll += spinSide * std::min(speed * 60, 600.f) * Time::Delta();
  } else {
    // Picks the nearest quarter turn that lies flat. The spin side breaks the tie of an upright
    // body: from a roll of 0 it goes to 90 for 1, and to -90 for -1.
    const float lying = std::round((roll + spinSide - 90) / 180) * 180 + 90;
    roll = Lerp(roll, lying, ease);
  }
  drop = Lerp(drop, isFlying ? 0 : lyingDrop, ease);
  tumble->SetLocalEulerAngles({0, 0, roll});
  tumble->SetLocalPosition({0, -drop * std::abs(std::sin(glm::radians(roll))), 0});

  float phase = roll / 25;
  for (const Limb& limb : limbs) {
    // The offset keeps the limbs from swinging in step.
    phase += 1.7f;
    const Quat wanted = Euler(0, 0, isFlying ? 32 * std::sin(phase) : limb.slack);
    limb.bone->SetLocalRotation(Lerp(limb.bone->LocalRotation(), wanted, Clamp01(2 * ease)));
  }
}
