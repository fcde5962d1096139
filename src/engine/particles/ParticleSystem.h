#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/particles/ParticleStyle.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
  Vec3 origin;      ///< Where the emitter stood in the world at its birth.
  float scale = 1;  ///< And the emitter's scale then.
  Vec3 offset;      ///< From the emitter, in the style's units.
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float rotation = 0;
  float spin = 0;
  Color color;
};

/// Emits small pictures that face the camera. Particles are born late in the frame, so an effect can be
/// started first and placed afterwards. They draw on a generator of their own, never on the game's.
/// For an effect inside a canvas, add a ParticleImage to the same object.
class ParticleSystem : public Renderer {
public:
  ParticleStyle style;  ///< Takes the place of the material.

  // These three take in the systems on the objects below, so that one call serves a layered effect.
  /// Starts a run from its beginning.
  void Play();
  /// Ends the emitting. Those that live go on.
  void Stop();
  /// Still emitting, or with living particles.
  bool IsPlaying() const;

  std::span<const Particle> Particles() const { return particles; }

  bool IsOpaque() const override { return false; }
  BoundingSphere Prepare() override;
  void Draw(const View& view, Pass& pass) const override;

protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;

private:
  friend class ParticleImage;

  /// A particle as it looks now, about its centre and in the style's units.
  struct Card {
    std::array<Vec2, 4> corners;  ///< Clockwise from the picture's bottom left.
    Color color;
  };

  std::vector<Ref<ParticleSystem>> Family() const;
  bool FollowsObject() const { return style.followsObject || isInCanvas; }
  void Move(Particle& particle, float delta) const;
  void Emit(float delta);
  void Spawn(int count);

  /// `heading` is its velocity as the viewer sees it.
  Card CardOf(const Particle& particle, Vec2 heading) const;
  /// The picture for a viewer that shows one of the style's units across that many pixels.
  TextureRegion Picture(float pixelsPerUnit) const;
  static std::array<Vec2, 4> CornersOf(const TextureRegion& picture);
  /// How far a corner can be from its particle's centre.
  float Reach() const;
  Vec3 WorldPosition(const Particle& particle) const;
  float EmitterScale() const;

  std::vector<Particle> particles;
  bool isEmitting = false;
  bool isInCanvas = false;
  float runTime = 0;
  float owed = 0;  ///< The fraction of a particle that the rate has not yet paid out.

  mutable TextureRegion shownPicture;  ///< Keeps the texture until the pass has been drawn.
};

}  // namespace engine
