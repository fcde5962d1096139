#pragma once

#include <cstddef>
#include <optional>

#include "engine/render/Pass.h"
#include "engine/window/FrameStats.h"
#include "engine/window/GlPrograms.h"
#include "engine/window/GlSurface.h"
#include "engine/window/GlTextures.h"

namespace engine {

/// Carries out passes with OpenGL ES 3.0. It owns every object of its context, which must be current for all
/// calls and for its destruction. Assets hold none of them, so they may outlive a context or serve several.
class GlDevice {
public:
  GlDevice();

  /// `direct` draws straight on the window, which must then be of that size. Otherwise the screen is a
  /// surface of the device's own.
  void BeginFrame(int width, int height, bool direct);
  void Draw(const Pass& pass);
  void EndFrame();
  /// Puts a frame that was not direct on the window, with black on both sides.
  void CopyToWindow(int left);

  Texture ReadScreen();
  /// What was last drawn on it, before averaging; one transparent pixel when that is nothing.
  Texture ReadPreview(const RenderTexture& texture);
  const FrameStats& Stats() const { return stats; }

private:
  struct Preview {
    std::optional<GlSurface> surface;
    PixelBox used;
    std::size_t fingerprint = 0;  ///< Of the pass that it holds.
    int idleFrames = 0;
  };

  void WarmUp();
  /// False when the preview already holds what the pass would draw.
  bool BindPreview(const Pass& pass);
  void BindScreen(const Pass& pass);
  void Clear(const Pass& pass);
  /// False when there is nothing to draw with.
  bool Apply(const DrawState& state, const Pass& pass);
  GLuint Output() const { return ownScreen ? ownScreen->Framebuffer() : 0; }

  GLenum screenFormat = GL_RGBA8;
  PixelBox screen;
  bool screenBegun = false;  ///< Something has been drawn on the screen in this frame.
  bool unresolved = false;   ///< The latest picture is still in the multisampled surface.
  size_t framesBegun = 0;
  FrameStats stats;

  GlBuffer vertexBuffer;
  GlPrograms programs;
  GlTextures textures;
  AssetCache<Preview> previews;
  std::optional<GlSurface> ownScreen;
  std::optional<GlSurface> multisampled;
};

}  // namespace engine
