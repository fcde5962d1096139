#pragma once

namespace engine {

/// What it took to draw a frame.
struct FrameStats {
  int previews = 0;       ///< Render textures that were drawn afresh.
  int previewPixels = 0;  ///< Their area.
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace engine
