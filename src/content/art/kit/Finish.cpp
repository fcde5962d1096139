#include "content/art/kit/Finish.h"

#include "engine/render/Mesh.h"

namespace content {

engine::Color Finish::Colour() const {
  const auto channel = [this](int shift) { return float((rgb >> shift) & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

void Finish::ApplyTo(engine::MeshVertex& vertex) const {
  vertex.color = Colour();
  vertex.tint = tint;
  vertex.glow = glow;
  vertex.outline = outline;
}

}  // namespace content
