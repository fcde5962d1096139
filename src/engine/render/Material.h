#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class Shading {
  Glossy,  ///< Soft light, a rim and a highlight, for each pixel. For figures and props.
  Matte,   ///< The soft light alone, for each vertex. Much cheaper: for scenery.
  Unlit,
};

enum class Blending {
  Opaque,
  Transparent,  ///< Drawn after all that is opaque, far to near, and hides nothing.
};

/// How a surface looks. Renderers share one as `shared_ptr<const Material>`; to change one, give it a copy.
struct Material {
  Color tint{1, 1, 1, 1};       ///< Its colour applies by MeshVertex::tint, its alpha everywhere.
  std::optional<Color> accent;  ///< The second colour of a two-tone skin; see MeshVertex::accent.
  Shading shading = Shading::Glossy;
  Blending blending = Blending::Opaque;
  /// The width of the outline, as a multiple of Camera::outlineWidth; 0 for none. Opaque surfaces only.
  float outline = 1;
  Color outlineColor = Color::Hex(0x241b4d);
  bool doubleSided = false;
  /// Multiplies the colour. A textured surface is at most Matte.
  std::shared_ptr<const Texture> texture;
};

}  // namespace engine
