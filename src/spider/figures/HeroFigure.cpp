/*
 * Poses the hero's model anew in each late frame from the state of the rope, the velocity and the
 * attack. ChooseLean sets a goal angle, FollowLean moves the roll towards it like a damped spring,
 * and the other steps add squash, ducking, hook, legs and the standing clip. The order matters:
 * the object is set upright first, the legs are measured against the finished lean, and
 * wasSwinging is stored last so that ChooseLean can notice a change.
 */
#include "spider/figures/HeroFigure.h"

#include "actors/anim/MixerAnimator.h"
#include "actors/states/State.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "spider/bodies/PlayerSpider.h"
#include "spider/bodies/SpiderMovement.h"

namespace {

// Of the spring that the lean follows, in radians to the second.
constexpr float kTautStiffness = 24;
constexpr float kLooseStiffness = 7;

constexpr float kSomersaultSpeed = 8;
constexpr float kWakeSpeed = 5;
constexpr float kWakePuffsPerUnit = 4;
constexpr float kHookDepth = -0.3f;
/// From the middle of a hooked body to where the hook seems to stick.
constexpr float kHookedRadius = 0.45f;
/// The loss of speed within a frame that counts as a bump.
constexpr float kBumpSpeed = 3;
constexpr float kBumpSeconds = 0.3f;

float Sign(float value) {
  // Zero counts as positive, so a factor made from this never wipes out what it multiplies.
  return value < 0 ? -1 : 1;
}

/// The roll that takes straight up to a direction.
float RollOf(Vec2 direction) {
  return AngleOf({direction.y, -direction.x});
}

}  // namespace

void HeroFigure::OnLateFrame() {
  transform().SetRotation({});
  const bool isSwinging = hero->spiderMovement->IsSwing();
  const Vec2 velocity = hero->IsDie() ? Vec2(0) : Vec2(hero->rb->Velocity());

  ChooseLean(velocity);
  FollowLean(isSwinging || hero->IsAttacking() ? kTautStiffness : kLooseStiffness);
  lean->SetLocalEulerAngles({0, 0, roll});
  Squash(velocity);
  Duck();
  PlaceHook();
  const float speed = glm::length(velocity);
  wake->style.rate = speed > kWakeSpeed ? speed * kWakePuffsPerUnit : 0;
  if (hero->IsDie()) {
    defeat->SetActive(true);
  } else {
    TrailLegs(velocity);
    StandOrFall(velocity);
  }
  wasSwinging = isSwinging;
}

void HeroFigure::ChooseLean(Vec2 velocity) {
  if (hero->spiderMovement->IsSwing()) {
    // The side is fixed when the rope catches. Swinging through beneath the hook does not change
    // hands.
    if (!wasSwinging) {
      side = Sign(Rope().x);
    }
    goal = RollOf(Rope()) + side * gripAngle;
  } else if (const auto victim = hero->Victim(); victim && hero->IsAttacking()) {
    const Vec2 aim = victim->Position() - hero->Position();
    // Measured as if the victim were in front, then mirrored by Facing. A victim 2 across and 2 up
    // gives 45, cut to 40.
    goal = Facing() * std::clamp(AngleOf({std::abs(aim.x), aim.y}), -60.f, 40.f);
  } else if (!hero->IsAttacking() || wasSwinging) {
    goal = std::clamp(velocity.x * -2.5f, -25.f, 25.f);
  }

  const bool isFree = !hero->spiderMovement->IsSwing() && !hero->IsAttacking();
  if (!isFree || wasSwinging) {
    // Brings the roll within half a turn of the goal, for the shorter way round: from 350 to a
    // goal of 10 it becomes -10. A hero in free flight is left out, or the somersault's extra turn
    // would be lost.
    roll = goal - DeltaAngle(roll, goal);
  }
  if (isFree && wasSwinging && velocity.y > 0 && glm::length(velocity) > kSomersaultSpeed) {
    // A whole turn looks the same at once, but the spring now has to unwind it, which spins the
    // figure forwards.
    roll += Sign(velocity.x) * 360;
  }
}

void HeroFigure::FollowLean(float stiffness) {
  // An implicit step, which a long frame cannot upset.
  constexpr float kDampingRatio = 0.7f;
  const float step = stiffness * Time::Delta();
  // The divisor grows with the square of the step. At a step of 10 it is 115, and a figure at rest
  // covers 100/115 of the way instead of shooting past the goal.
  rollSpeed = (rollSpeed + step * stiffness * (goal - roll)) / (1 + step * (2 * kDampingRatio + step));
  roll += rollSpeed * Time::Delta();
}

void HeroFigure::TrailLegs(Vec2 velocity) {
  const float sideways = glm::dot(velocity, Vec2(lean->Right()));
  const float wanted = hero->IsAttacking() ? 0 : std::clamp(sideways * -4, -35.f, 35.f);
  legs = Lerp(legs, wanted, Clamp01(10 * Time::Delta()));
  // A mirrored model turns the other way, hence the sign of the scale.
  hips->SetLocalRotation(AngleAxis(legs * Sign(hips->WorldScale().x), kForward) * hips->LocalRotation());
}

void HeroFigure::Squash(Vec2 velocity) {
  const float lost = glm::length(lastVelocity) - glm::length(velocity);
  lastVelocity = velocity;
  const bool hasBumped = lost > kBumpSpeed && !hero->IsAttacking();
  bump = hasBumped ? 1 : std::max(bump - Time::Delta() / kBumpSeconds, 0.f);
  // One full wave while the bump fades: 1.2 wide and 0.8 high at first, then 0.9 wide and 1.1 high
  // at half.
  const float squash = 0.2f * bump * std::cos((1 - bump) * 2 * kPi);
  // The hand that holds the rope is always the one nearer to it.
  const float mirror = hero->spiderMovement->IsSwing() ? side * Facing() : 1;
  lean->SetLocalScale({mirror * (1 + squash), 1 - squash, 1});
}

void HeroFigure::Duck() {
  const auto ceiling = Use<Physics>().Raycast(hero->Position(), kUp, headHeight,
                                              hero->spiderMovement->wallLayer, Triggers::Ignore);
  Vec3 place = lean->LocalPosition();
  // With a head height of 1 and a ceiling at 0.6, the figure sinks by 0.4.
  place.y = Lerp(place.y, ceiling ? ceiling->distance - headHeight : 0, Clamp01(30 * Time::Delta()));
  lean->SetLocalPosition(place);
}

void HeroFigure::PlaceHook() {
  const SpiderMovement& rope = *hero->spiderMovement;
  if (rope.IsSwing()) {
    const Vec2 inset = Normalized(Rope()) * (rope.target ? kHookedRadius : 0);
    hook->transform().SetPosition({Vec2(rope.GrapplePoint()) - inset, kHookDepth});
    hook->transform().SetEulerAngles({0, 0, RollOf(Rope())});
  }
  hook->SetActive(rope.IsSwing());
}

void HeroFigure::StandOrFall(Vec2 velocity) {
  // The top of a flight is as still as a floor, but not for as long.
  restSeconds = std::abs(velocity.y) < 0.1f ? restSeconds + Time::Delta() : 0;
  const IStateComponent& states = hero->StateComponent();
  if (!states.IsCurrentState<FallState>()) {
    isStanding = false;
  } else if (isStanding != (restSeconds > 0.07f)) {
    isStanding = !isStanding;
    model->SetAnimation(isStanding ? standClip : states.GetState(TypeName<FallState>())->AnimationName(), 1);
  }
}

Vec2 HeroFigure::Rope() const {
  return hero->spiderMovement->GrapplePoint() - hero->Position();
}

float HeroFigure::Facing() const {
  return Sign(model->transform().LocalScale().x);
}
