/*
 * Lays text out when drawing or a link query first needs it, and keeps the result while text,
 * style and box stay the same. The setters just drop the kept layout; LaidOut notices a new box by
 * itself. Layout positions count from the rectangle's minimum corner, so LinkAt subtracts that
 * corner and Draw adds it.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::SetText(std::string value) {
  if (value != text) {
    text = std::move(value);
    layout.reset();
  }
}

void Label::SetStyle(const TextStyle& value) {
  style = value;
  layout.reset();
}

TextLayout& Label::LaidOut() {
  // Size can be negative, as when a size delta takes off more than the parent gives.
  const Vec2 box = glm::max(rectTransform().Size(), 0.0f);
  if (!layout || box != layoutBox) {
    layout.emplace(text, style, box);
    layoutBox = box;
  }
  return *layout;
}

std::optional<std::string> Label::LinkAt(Vec2 screen) {
  const std::optional<Vec2> local = rectTransform().ScreenToLocal(screen);
  return local ? LaidOut().LinkAt(*local - rectTransform().LocalRect().Min()) : std::nullopt;
}

Rect Label::Extent() const {
  // Outlines and accents reach beyond the box.
  const Rect& rect = rectTransform().LocalRect();
  // One text size on each side: at size 40, a box of 100 by 50 becomes 180 by 130.
  return Rect::FromCorners(rect.Min() - style.size, rect.Max() + style.size);
}

void Label::Draw(const Pen& pen) {
  if (text.empty()) {
    return;
  }
  const Vec2 origin = rectTransform().LocalRect().Min();
  const TextMesh& mesh = LaidOut().Mesh(pen.pixelsPerUnit);
  const std::shared_ptr<const Texture> texture = mesh.texture;
  for (const TextQuad& quad : mesh.quads) {
    pen.Quad(texture, origin + quad.min, origin + quad.max, quad.uvMin, quad.uvMax, quad.color);
  }
}

}  // namespace engine
