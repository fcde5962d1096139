/*
 * Draws particles as flat cards that face the viewer. Prepare gives the bounds of the whole
 * system, and Draw then adds four vertices and two triangles for each particle to the pass. One
 * picture serves them all, chosen for the widest card the style allows. A particle is placed
 * either through the object's present transform or by the origin and scale it carries itself.
 */
#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"

namespace engine {
namespace {

template <class T>
T OverLife(const std::vector<T>& keys, const Particle& particle, T otherwise) {
  if (keys.size() < 2) {
    return keys.empty() ? otherwise : keys.front();
  }
  // With three keys, three quarters of a life gives place 1.5, halfway from the second key to the
  // third.
  const float place = Clamp01(particle.age / particle.lifetime) * static_cast<float>(keys.size() - 1);
  // Held to the last pair, so that the end of life gives the final key rather than reading past
  // it.
  const std::size_t key = std::min(static_cast<std::size_t>(place), keys.size() - 2);
  return Lerp(keys[key], keys[key + 1], place - static_cast<float>(key));
}

float HeightOverWidth(const ParticleStyle& style) {
  return style.aspect * (style.sprite ? style.sprite->Size().y / style.sprite->Size().x : 1);
}

float GreatestWidth(const ParticleStyle& style) {
  return style.size.max * (style.sizeOverLife.empty() ? 1 : std::ranges::max(style.sizeOverLife));
}

}  // namespace

ParticleSystem::Card ParticleSystem::CardOf(const Particle& particle, Vec2 heading) const {
  const float angle = glm::radians(particle.rotation);
  Vec2 up = style.alongVelocity ? Normalized(heading) : Vec2(0);
  // Without a direction to follow, the particle's own rotation decides; 0 degrees points up.
  if (up == Vec2(0)) {
    up = {-std::sin(angle), std::cos(angle)};
  }
  const float halfWidth = particle.size * OverLife(style.sizeOverLife, particle, 1.f) / 2;
  // Taken from up while that still has unit length, so it must come before the scaling below.
  const Vec2 right = Vec2(up.y, -up.x) * halfWidth;
  up *= halfWidth * HeightOverWidth(style);
  // Bottom left, top left, top right, bottom right: CornersOf must list its texture corners in the
  // same order.
  return {{-right - up, up - right, up + right, right - up},
          particle.color * OverLife(style.colorOverLife, particle, kWhite) * color};
}

TextureRegion ParticleSystem::Picture(float pixelsPerUnit) const {
  // Particles are gone too soon to be seen sharply, and a close-up would have each painted again and again.
  constexpr float kWidestPicture = 200;
  // At 100 pixels to a unit, a greatest width of 3 asks for 300 and gets 200, which is 4 to a unit
  // for a sprite 50 wide.
  const float width = std::min(pixelsPerUnit * GreatestWidth(style), kWidestPicture);
  return style.sprite ? style.sprite->Region(width / style.sprite->Size().x) : TextureRegion();
}

std::array<Vec2, 4> ParticleSystem::CornersOf(const TextureRegion& picture) {
  return {
      picture.uvMin, {picture.uvMin.x, picture.uvMax.y}, picture.uvMax, {picture.uvMax.x, picture.uvMin.y}};
}

float ParticleSystem::Reach() const {
  // Half the diagonal, so the sphere holds the card however it is turned.
  return GreatestWidth(style) * std::hypot(1.f, HeightOverWidth(style)) / 2;
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return FollowsObject() ? transform().TransformPoint(particle.offset)
                         : particle.origin + particle.offset * particle.scale;
}

BoundingSphere ParticleSystem::Prepare() {
  BoundingSphere bounds;
  if (!isInCanvas && !particles.empty()) {
    const float reach = Reach();
    for (const Particle& particle : particles) {
      bounds.Include({WorldPosition(particle), reach * (FollowsObject() ? EmitterScale() : particle.scale)});
    }
  }
  return bounds;
}

void ParticleSystem::Draw(const View& view, Pass& pass) const {
  // Needs at least one particle. The last one's distance sets the picture's density for all.
  const float distance = view.ToView(WorldPosition(particles.back())).z;
  shownPicture =
      Picture(view.FractionOfHeight(EmitterScale(), distance) * static_cast<float>(pass.viewport.height));
  const std::array<Vec2, 4> uvs = CornersOf(shownPicture);
  // The pass receives a bare pointer, while shownPicture goes on owning the texture after this
  // returns, even if the atlas turns its page.
  const Texture* texture = shownPicture.texture.get();
  // A following particle's velocity is in the object's space, so it has to pass through the
  // object's transform as well.
  const glm::mat3 toView = FollowsObject() ? view.FromWorld() * transform().LocalToWorld() : view.FromWorld();

  std::vector<std::uint32_t>& triangles =
      pass.Triangles({texture ? Program::Textured : Program::Plain, texture});
  for (const Particle& particle : particles) {
    const Card card = CardOf(particle, toView * particle.velocity);
    const Vec3 centre = view.ToView(WorldPosition(particle));
    const float scale = FollowsObject() ? EmitterScale() : particle.scale;
    // Read before the vertices are added, so that it is the index of the card's first one.
    const std::uint32_t base = pass.VertexCount();
    const std::span<PassVertex> vertices = pass.AddVertices(4);
    for (int i = 0; i < 4; ++i) {
      // The corners are added in view space, at the depth of the centre, which is what keeps the
      // card facing the viewer.
      vertices[i] = {view.Project(centre + Vec3(card.corners[i] * scale, 0)), Vec4(uvs[i], 0, 0),
                     Pixel::From(card.color)};
    }
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

}  // namespace engine
