#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

/// Draws the ParticleSystem of its object as a part of a canvas, in its turn among the other graphics,
/// instead of in the world. The particles follow the object, and the style's units are the canvas's.
class ParticleImage : public Graphic {
public:
  void Draw(const Pen& pen) override;
  Rect Extent() const override;

protected:
  void OnCreate() override;

private:
  Ref<ParticleSystem> system;
};

}  // namespace engine
