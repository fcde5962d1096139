/*
 * Holds the pixel-box arithmetic and the buffers that a pass is gathered in. Renderers append
 * vertices, then add indices to the draw call that Triangles picks for their state.
 */
#include "engine/render/Pass.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The limit keeps the result well within an int, even for infinite input.
int NearestPixel(float value) {
  constexpr float kLimit = 1 << 20;
  return static_cast<int>(std::lround(value > -kLimit ? std::min(value, kLimit) : -kLimit));
}

}  // namespace

PixelBox PixelBox::From(const Rect& rect) {
  // Edges are rounded, not sizes, so neighbours meet without a gap: x = 10.4 and width = 5.3 give
  // 10 to 16.
  const int left = NearestPixel(rect.x);
  const int bottom = NearestPixel(rect.y);
  return {left, bottom, NearestPixel(rect.x + rect.width) - left,
          NearestPixel(rect.y + rect.height) - bottom};
}

PixelBox PixelBox::Within(const PixelBox& other) const {
  const int left = std::max(x, other.x);
  const int bottom = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int top = std::min(y + height, other.y + other.height);
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

void Pass::Reset() {
  target = nullptr;
  clearColor.reset();
  hasDepth = false;
  multisampled = false;
  // The vertices keep their storage for the next use.
  vertexCount = 0;
  calls.clear();
}

std::span<PassVertex> Pass::AddVertices(std::size_t count) {
  const std::size_t first = vertexCount;
  vertexCount += count;
  if (vertices.size() < vertexCount) {
    vertices.resize(vertexCount);
  }
  return {vertices.data() + first, count};
}

std::vector<std::uint32_t>& Pass::Triangles(const DrawState& state) {
  // Opaque triangles may join any earlier call of equal state. Others join only the last one,
  // which preserves their drawing order.
  if (state.opaque) {
    if (const auto call = std::ranges::find(calls, state, &DrawCall::state); call != calls.end()) {
      return call->indices;
    }
  }
  if (calls.empty() || calls.back().state != state) {
    calls.push_back({state, {}});
  }
  return calls.back().indices;
}

}  // namespace engine
