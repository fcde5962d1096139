/*
 * Turns the particles that a ParticleSystem on the same object simulates into quads for a canvas.
 * OnCreate finds or adds that system and marks it; Extent and Draw then read its living particles
 * and yield nothing while there are none.
 */
#include "engine/particles/ParticleImage.h"

#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleImage::OnCreate() {
  system = object().GetOrAdd<ParticleSystem>();
  // Makes FollowsObject() true, so that births are not turned by the object's world rotation.
  system->isInCanvas = true;
}

Rect ParticleImage::Extent() const {
  if (!system || system->particles.empty()) {
    return {};
  }
  Vec2 low = system->particles.front().offset;
  Vec2 high = low;
  for (const Particle& particle : system->particles) {
    low = glm::min(low, Vec2(particle.offset));
    high = glm::max(high, Vec2(particle.offset));
  }
  // The box so far holds only the centres; Reach() widens it to hold the corners.
  return Rect::FromCorners(low - system->Reach(), high + system->Reach());
}

void ParticleImage::Draw(const Pen& pen) {
  if (!system || system->particles.empty()) {
    return;
  }
  const TextureRegion picture = system->Picture(pen.pixelsPerUnit);
  const std::shared_ptr<const Texture> texture = picture.texture;
  const std::array<Vec2, 4> uvs = ParticleSystem::CornersOf(picture);
  for (const Particle& particle : system->particles) {
    const ParticleSystem::Card card = system->CardOf(particle, particle.velocity);
    const Pixel pixel = Pixel::From(card.color * pen.color);
    const auto corner = [&](int i) {
      return DrawVertex{pen.toSheet * (Vec2(particle.offset) + card.corners[i]), uvs[i], pixel};
    };
    pen.list.AddQuad(texture, corner(0), corner(1), corner(2), corner(3));
  }
}

}  // namespace engine
