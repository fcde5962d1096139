#pragma once

#include <cstdint>

namespace engine {
struct MeshVertex;
}

namespace content {

/// The paint on a shape. A bare 0xRRGGBB is a lit, outlined colour that ignores the material's tint.
struct Finish {
  constexpr Finish(std::uint32_t rgb) : rgb(rgb) {}

  /// Multiplied by the material's tint; a weight below 1 gives a paler version of it.
  constexpr Finish Tinted(float weight = 1) const { return With(&Finish::tint, weight); }
  /// At 1 it ignores the light.
  constexpr Finish Glowing(float amount = 1) const { return With(&Finish::glow, amount); }
  /// Scales the outline; 0 for none.
  constexpr Finish Outlined(float width) const { return With(&Finish::outline, width); }

  void ApplyTo(engine::MeshVertex& vertex) const;

  std::uint32_t rgb;
  float tint = 0;
  float glow = 0;
  float outline = 1;

private:
  constexpr Finish With(float Finish::*field, float value) const {
    Finish changed = *this;
    changed.*field = value;
    return changed;
  }
};

}  // namespace content
