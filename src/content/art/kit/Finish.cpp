/*
 * Copies the colour, tint, glow and outline of a finish into a vertex, leaving its position and
 * normal alone.
 */
#include "content/art/kit/Finish.h"

#include "engine/render/Mesh.h"

namespace content {

void Finish::ApplyTo(engine::MeshVertex& vertex) const {
  vertex.color = engine::Color::Hex(rgb);
  vertex.tint = tint;
  vertex.glow = glow;
  vertex.outline = outline;
}

}  // namespace content
