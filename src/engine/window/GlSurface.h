#pragma once

#include <optional>

#include "engine/window/GlObject.h"

namespace engine {

/// Something other than the window to draw on. It starts transparent, and is bound when it has been made.
class GlSurface {
public:
  enum class Kind {
    Flat,          ///< Colour only.
    Sampled,       ///< Colour in a texture, and depth.
    Multisampled,  ///< Four samples of colour and depth.
  };

  GlSurface(Kind kind, int width, int height, GLenum format = GL_RGBA8);

  int Width() const { return width; }
  int Height() const { return height; }
  GLuint Framebuffer() const { return framebuffer; }
  /// Only for the sampled kind.
  GLuint ColorTexture() const { return *texture; }

private:
  void Attach(std::optional<GlRenderbuffer>& buffer, GLenum attachment, GLenum format, int samples);

  int width;
  int height;
  GlFramebuffer framebuffer;
  std::optional<GlTexture> texture;
  std::optional<GlRenderbuffer> color;
  std::optional<GlRenderbuffer> depth;
};

}  // namespace engine
