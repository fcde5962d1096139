#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/AssetCache.h"
#include "engine/render/Texture.h"
#include "engine/window/GlObject.h"

namespace engine {

/// One context's copies of the textures that it has drawn.
class GlTextures {
public:
  /// Binds a texture's copy, after uploading the rows that have changed.
  void Bind(const Texture& texture);
  void ForgetDead() { copies.Sweep(); }

private:
  struct Copy {
    GlTexture name;
    std::optional<std::uint32_t> revision;
  };

  AssetCache<Copy> copies;
};

}  // namespace engine
