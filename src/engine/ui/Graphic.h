#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/ui/Control.h"

namespace engine {

/// Draws in the space of one graphic, with its colour and the alpha that it inherits.
struct Pen {
  DrawList& list;
  Affine toSheet;
  Color color;
  float pixelsPerUnit;  ///< How many screen pixels one unit of the graphic covers.

  DrawVertex Vertex(Vec2 position, Vec2 uv = {0, 0}, Color shade = {1, 1, 1, 1}) const {
    return {toSheet * position, uv, Pixel::From(color * shade)};
  }

  /// `uvMin` belongs to the corner `min`. A null texture draws plain colour.
  void Quad(const std::shared_ptr<const Texture>& texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
            Color shade = {1, 1, 1, 1}) const;
};

/// Something that a canvas draws: over its parent, and over its earlier siblings. Disabling it hides it.
class Graphic : public Control {
public:
  Color color{1, 1, 1, 1};
  Color tint{1, 1, 1, 1};     ///< Multiplies `color`. A button shows its state with it.
  bool takesTouches = false;  ///< Whether a touch stops at its rectangle, however transparent it is.

  /// Called only in frames that are drawn, so it must change nothing that the game can see.
  virtual void Draw(const Pen& pen) = 0;

  /// All that it draws lies in here; outside the screen or the clip it is skipped. In its own space.
  virtual Rect Extent() const { return rectTransform().LocalRect(); }

protected:
  Graphic* AsGraphic() override { return this; }

private:
  friend class CanvasPainter;

  float lastZoom = 0;  ///< When it was last drawn.
};

/// Shows a whole texture, such as a camera's picture. It draws nothing without one.
class RawImage : public Graphic {
public:
  std::shared_ptr<const Texture> texture;

  void Draw(const Pen& pen) override;
};

}  // namespace engine
