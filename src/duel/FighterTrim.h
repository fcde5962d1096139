#pragma once

#include <memory>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Renderer;
struct Material;
}  // namespace engine

class HeroRagdollBase;

/// Outlines a fighter in its side's colour, since the two may be made of the same parts, and makes it blink
/// when it is hurt.
class FighterTrim : public Behaviour {
public:
  Ref<HeroRagdollBase> fighter;
  Color outlineColor;
  float outline = 1;  ///< See `Material::outline`.
  Color blinkColor;
  float blinkSeconds = 0.14f;  ///< Real ones: most hits start the slow motion.

private:
  struct Part {
    Ref<Renderer> renderer;
    std::shared_ptr<const Material> plain;
    std::shared_ptr<const Material> blinking;
  };

  void OnLateFrame() override;
  void GatherParts();

  std::vector<Part> parts;
  float health = 0;
  double blinksUntil = 0;
};
