#include "content/art/kit/Finish.h"

#include "engine/render/Mesh.h"

namespace content {

void Finish::ApplyTo(engine::MeshVertex& vertex) const {
  const auto channel = [this](int shift) { return float((rgb >> shift) & 0xff) / 255; };
  vertex.color = {channel(16), channel(8), channel(0), 1};
  vertex.tint = tint;
  vertex.glow = glow;
  vertex.outline = outline;
}

}  // namespace content
