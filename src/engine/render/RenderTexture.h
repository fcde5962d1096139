#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture that a camera draws. It reports the size that it was made with, but is backed by only the
/// pixels that its largest viewer needs, and is drawn only in frames in which it has a viewer. A viewer is
/// any visible triangle of a DrawList that uses it: nobody has to ask. It has no Pixels();
/// Window::Read gives them.
class RenderTexture : public Texture {
public:
  RenderTexture(int width, int height) : Texture(width, height, Unbacked{}) {}
};

}  // namespace engine
