/*
 * Links 3D renderers to the Stage's roster and turns their material into draw states and
 * premultiplied vertex colours.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Stage.h"

namespace engine {

const Material& Renderer::Look() const {
  static const Material kDefault;
  return material ? *material : kDefault;
}

void Renderer::OnActivate() {
  Use<Stage>().renderers.Add(*this);
}

DrawState Renderer::FlatState() const {
  const Material& look = Look();
  return {look.texture ? Program::Textured : Program::Plain, look.texture.get(),
          look.blending == Blending::Opaque};
}

// Opaque surfaces get full alpha, since premultiplying by a lower one would darken a colour that
// is written without blending.
Pixel Renderer::Blendable(const Color& surface) const {
  return Pixel::From(Look().blending == Blending::Opaque ? surface.WithAlpha(1) : surface);
}

}  // namespace engine
