#include "engine/paint/Easel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

Vec4 Premultiplied(const Color& color) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

}  // namespace

Paint::Paint(Color color) : from(Premultiplied(color)), to(from) {}

Paint Paint::Linear(Vec2 start, Color from, Vec2 end, Color to) {
  Paint paint(from);
  paint.to = Premultiplied(to);
  paint.origin = start;
  paint.slope = (end - start) / glm::dot(end - start, end - start);
  return paint;
}

Paint Paint::Vertical(float top, Color from, float bottom, Color to) {
  return Linear({0, top}, from, {0, bottom}, to);
}

Paint Paint::Radial(Vec2 centre, float innerRadius, Color from, float outerRadius, Color to) {
  Paint paint = Linear(centre, from, centre + Vec2(outerRadius - innerRadius, 0), to);
  paint.innerRadius = innerRadius;
  paint.radial = true;
  return paint;
}

Vec4 Paint::At(Vec2 point) const {
  const float t =
      radial ? (glm::distance(point, origin) - innerRadius) * slope.x : glm::dot(point - origin, slope);
  return from + (to - from) * std::clamp(t, 0.f, 1.f);
}

Easel::Easel(Vec2 size, int width, int height)
    : size(size), width(width), height(height), colors(static_cast<size_t>(width) * height, Vec4(0)) {}

template <class Blend>
void Easel::Cover(const Shape& shape, float blur, Blend blend) {
  const Vec2 step = size / Vec2(width, height);
  const float edge = std::max(blur, (step.x + step.y) / 2);
  for (int y = 0; y < height; ++y) {
    const auto centre = [&](int x) {
      return Vec2((x + 0.5f) * step.x - size.x / 2, size.y / 2 - (y + 0.5f) * step.y);
    };
    for (int x = 0; x < width;) {
      const float distance = shape.Distance(centre(x));
      float coverage = std::clamp(0.5f - distance / edge, 0.f, 1.f);
      if (blur > 0) {
        coverage *= coverage * (3 - 2 * coverage);
      }
      // Nothing changes before the edge is reached, so only pixels near it ask the shape.
      const float uniform = std::clamp((std::abs(distance) - edge / 2) / step.x, 0.f, width - x - 1.f);
      const int end = x + 1 + static_cast<int>(uniform);
      for (; coverage > 0 && x < end; ++x) {
        blend(colors[static_cast<size_t>(y) * width + x], centre(x), coverage);
      }
      x = end;
    }
  }
}

void Easel::Fill(const Shape& shape, const Paint& paint, float blur) {
  Cover(shape, blur, [&](Vec4& below, Vec2 point, float coverage) {
    const Vec4 above = paint.At(point) * coverage;
    below = above + below * (1 - above.w);
  });
}

void Easel::Erase(const Shape& shape, float blur) {
  Cover(shape, blur, [](Vec4& below, Vec2, float coverage) { below *= 1 - coverage; });
}

std::vector<Pixel> Easel::Pixels() const {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  std::vector<Pixel> pixels;
  pixels.reserve(colors.size());
  for (const Vec4& color : colors) {
    pixels.push_back({byte(color.x), byte(color.y), byte(color.z), byte(color.w)});
  }
  return pixels;
}

}  // namespace engine
