/*
 * Simulates the particles of an emitter: their births, motion and deaths. OnLateFrame drives it:
 * Move advances the living, the expired are erased, then Emit turns the elapsed time into calls of
 * Spawn. Play and Stop only set the state that Emit reads, and Emit itself clears isEmitting when
 * a run that does not loop ends.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/System.h"

namespace engine {
namespace {

constexpr float kShortestRun = 0.01f;

struct ParticleRandom : RandomStream {
  ParticleRandom() : RandomStream(Random::Stream("particles")) {}

  float Pick(const Between& range) { return Range(range.min, range.max); }

  /// For one of `count` that are born together. In the plane each has a sector of its own, so that a small
  /// burst is never lopsided.
  Vec3 Direction(const ParticleStyle& style, int index, int count) {
    if (style.flat) {
      // With four born and a spread of 180, index 0 falls between -180 and -90 degrees, index 1
      // between -90 and 0.
      const float share = (static_cast<float>(index) + Value()) / static_cast<float>(count);
      return AngleAxis(Lerp(-style.spread, style.spread, share), kForward) * Normalized(style.direction);
    }
    // An even cosine covers the cap of the sphere evenly.
    const float cosine = Range(std::cos(glm::radians(style.spread)), 1.f);
    const float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
    const float turn = Range(0.f, 2 * kPi);
    return FromToRotation(kForward, style.direction) *
           Vec3(sine * std::cos(turn), sine * std::sin(turn), cosine);
  }
};

}  // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
  return object().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Family()) {
    system->isEmitting = true;
    system->runTime = 0;
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : Family()) {
    system->isEmitting = false;
  }
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(
      Family(), [](const Ref<ParticleSystem>& s) { return s->isEmitting || !s->particles.empty(); });
}

void ParticleSystem::OnActivate() {
  Renderer::OnActivate();
  // Keeps a Play() that came before activation, even when playOnActivate is off.
  isEmitting = isEmitting || style.playOnActivate;
}

void ParticleSystem::OnDeactivate() {
  particles.clear();
  isEmitting = false;
  runTime = 0;
  owed = 0;
}

void ParticleSystem::OnLateFrame() {
  const float delta = style.unscaledTime ? Time::RealDelta() : Time::Delta();
  for (Particle& particle : particles) {
    Move(particle, delta);
  }
  // Erasing before Emit frees places under maxParticles for this frame's births. The newborn keep
  // age 0 until the next call moves them.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  Emit(delta);
}

void ParticleSystem::Move(Particle& particle, float delta) const {
  particle.age += delta;
  particle.rotation += particle.spin * delta;
  // The exponential makes the decay independent of the frame rate: with a drag of 2, one step of
  // 0.5 s or two of 0.25 s both leave about 0.37 of the speed.
  particle.velocity = (particle.velocity + style.gravity * delta) * std::exp(-style.drag * delta);
  particle.offset = (particle.offset + particle.velocity * delta) * std::exp(-style.pull * delta);
  if (style.swirl != 0) {
    const Quat turn = AngleAxis(style.swirl * delta, kForward);
    particle.offset = turn * particle.offset;
    particle.velocity = turn * particle.velocity;
  }
}

void ParticleSystem::Emit(float delta) {
  // With a duration of 0 each step would be 0, and a looping system would never leave the loop
  // below.
  const float duration = std::max(style.duration, kShortestRun);
  while (isEmitting && delta > 0) {
    // Cuts a long frame at the end of a run: with a duration of 1, runTime 0.9 and delta 0.3, this
    // step is 0.1 and a looping system spends the other 0.2 on its next run.
    const float step = std::min(delta, duration - runTime);
    const bool endsRun = step < delta;
    for (const ParticleBurst& burst : style.bursts) {
      // Half open, so that a burst on the border between two steps is not fired by both.
      if (burst.time >= runTime && burst.time < runTime + step) {
        Spawn(burst.count);
      }
    }
    owed += style.rate * step;
    Spawn(Saturate(owed));
    // At a rate of 30, a step of 0.05 s adds 1.5: the 1 is taken off and 0.5 waits. Births that
    // the cap refuses are not owed later.
    owed -= std::trunc(owed);
    delta -= step;
    runTime = endsRun ? 0 : runTime + step;
    isEmitting = style.looping || !endsRun;
  }
}

void ParticleSystem::Spawn(int count) {
  ParticleRandom& random = Use<ParticleRandom>();
  for (int i = 0; i < count && std::ssize(particles) < style.maxParticles; ++i) {
    // Particles that stay behind take the emitter's rotation once, at birth; for those that
    // follow, offsets remain in the object's own space.
    const Quat facing = FollowsObject() ? Quat() : transform().Rotation();
    const Vec3 direction = random.Direction(style, i, count);
    const Vec3 scatter{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    particles.push_back({
        .origin = transform().Position(),
        .scale = EmitterScale(),
        .offset = facing * (direction * random.Pick(style.radius) + scatter * style.box),
        .velocity = facing * direction * random.Pick(style.speed),
        .lifetime = random.Pick(style.lifetime),
        .size = random.Pick(style.size),
        .rotation = random.Pick(style.rotation),
        .spin = random.Pick(style.spin),
        .color = style.colors.empty() ? kWhite : style.colors[random.Range(0, Saturate(style.colors.size()))],
    });
  }
}

float ParticleSystem::EmitterScale() const {
  // The length of the object's y axis in the world, so an unrotated scale of (3, 2, 1) gives 2.
  return glm::length(Vec3(transform().LocalToWorld()[1]));
}

}  // namespace engine
