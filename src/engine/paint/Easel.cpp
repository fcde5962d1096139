/*
 * Collects fills and erasures as coats and paints them only when Pixels is called. Each row starts
 * transparent and goes through the coats in the order they were added, in premultiplied floats,
 * and is rounded to bytes at the end. A coat's coverage comes from its shape's distance to the
 * pixel centre.
 */
#include "engine/paint/Easel.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/render/Texture.h"

namespace engine {
namespace {

Vec4 Premultiplied(const Color& color) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

Pixel ToPixel(const Vec4& premultiplied) {
  // Adding a half makes the cast round to the nearest: 0.5 becomes 127.5, then 128.
  const Vec4 bytes = glm::clamp(premultiplied, 0.f, 1.f) * 255.f + 0.5f;
  return {std::uint8_t(bytes.x), std::uint8_t(bytes.y), std::uint8_t(bytes.z), std::uint8_t(bytes.w)};
}

}  // namespace

Paint::Paint(Color color) : from(Premultiplied(color)), to(from) {}

Paint Paint::Linear(Vec2 start, Color from, Vec2 end, Color to) {
  Paint paint(from);
  paint.to = Premultiplied(to);
  paint.origin = start;
  // Dividing by the squared length makes the dot product in At run from 0 at start to 1 at end, so
  // the two must differ. From (0, 0) to (0, 4) the slope is (0, 0.25), and a point at y = 1 is a
  // quarter of the way.
  paint.slope = (end - start) / glm::dot(end - start, end - start);
  return paint;
}

Paint Paint::Vertical(float top, Color from, float bottom, Color to) {
  return Linear({0, top}, from, {0, bottom}, to);
}

Paint Paint::Radial(Vec2 centre, float innerRadius, Color from, float outerRadius, Color to) {
  // The end lies along x so that slope.x is one over the width of the ring: radii 2 and 6 give
  // 0.25, and a point 3 from the centre gets a quarter of `to`.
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

Easel::Easel(Vec2 size, int width, int height) : size(size), width(width), height(height) {}

void Easel::Fill(const Shape& shape, const Paint& paint, float blur) {
  coats.push_back({shape, paint, blur});
}

void Easel::Erase(const Shape& shape, float blur) {
  coats.push_back({shape, std::nullopt, blur});
}

std::vector<Pixel> Easel::Pixels() const {
  constexpr int kPixelsForAThread = 16'000;
  // The count may be reported as 0, which would make the clamp's range invalid.
  const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
  const int workers = std::clamp(width * height / kPixelsForAThread, 1, cores);

  std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
  // A row at a time, through all the coats: a whole picture in floats would cost more to allocate than to
  // paint.
  const auto paintRows = [&](int first) {
    std::vector<Vec4> row;
    // Workers take every nth row, so no two write the same pixels, and a costly area is shared out
    // among them.
    for (int y = first; y < height; y += workers) {
      row.assign(width, Vec4(0));
      for (const Coat& coat : coats) {
        Apply(coat, y, row);
      }
      std::ranges::transform(row, pixels.begin() + std::ptrdiff_t{y} * width, ToPixel);
    }
  };
  std::vector<std::jthread> helpers;
  for (int worker = 1; worker < workers; ++worker) {
    helpers.emplace_back(paintRows, worker);
  }
  paintRows(0);
  // Destroying the threads joins them, so every row is finished before the pixels are returned.
  helpers.clear();
  return pixels;
}

void Easel::Apply(const Coat& coat, int y, std::span<Vec4> row) const {
  const Vec2 step = size / Vec2(width, height);
  const float edge = std::max(coat.blur, (step.x + step.y) / 2);
  const auto centre = [&](int x) {
    return Vec2((x + 0.5f) * step.x - size.x / 2, size.y / 2 - (y + 0.5f) * step.y);
  };
  for (int x = 0; x < width;) {
    const float distance = coat.shape.Distance(centre(x));
    // Half on the edge itself, full half an edge width inside, and none as far outside.
    float coverage = std::clamp(0.5f - distance / edge, 0.f, 1.f);
    if (coat.blur > 0) {
      coverage = SmoothStep(coverage);
    }
    // Nothing changes before the edge is reached, so only pixels near it ask the shape.
    const float uniform = std::clamp((std::abs(distance) - edge / 2) / step.x, 0.f, width - x - 1.f);
    const int end = x + 1 + static_cast<int>(uniform);
    for (; coverage > 0 && x < end; ++x) {
      const Vec4 above = coat.paint ? coat.paint->At(centre(x)) * coverage : Vec4(0);
      // Paint goes over what is there, while an eraser only fades it by its coverage.
      row[x] = above + row[x] * (1 - (coat.paint ? above.w : coverage));
    }
    x = end;
  }
}

}  // namespace engine
