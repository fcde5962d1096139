/*
 * Packs small pictures into one shared texture, in shelves filled from left to right and stacked
 * from the top. Add finds room, writes the pixels and records where they lie; Find only looks that
 * record up. When no shelf fits, the page is replaced and all entries go with it.
 */
#include "engine/paint/Atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

int DensityLevel(float pixelsPerUnit) {
  constexpr float kOversampling = 1.2f;
  // Written so that zero, negative and NaN densities all end at the lower bound, as the logarithm
  // needs a positive number. A density of 1 gives 2 * log2(1.2) = 0.53, so level 1, or 1.41
  // texture pixels to a unit.
  const float wanted = pixelsPerUnit > 1e-3f ? std::min(pixelsPerUnit, 1e4f) : 1e-3f;
  return static_cast<int>(std::ceil(2 * std::log2(wanted * kOversampling)));
}

float LevelDensity(int level) {
  return std::exp2(level / 2.f);
}

const Atlas::Entry* Atlas::Find(const Key& key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

const Atlas::Entry& Atlas::Add(const Key& key, const Picture& picture, std::shared_ptr<const void> source) {
  if (picture.pixels.empty()) {
    return entries[key] = {};
  }
  // The edge is repeated once all round, or filtering would blend in the neighbours.
  const int width = picture.width + 2;
  const int height = picture.height + 2;
  std::vector<Pixel> block;
  block.reserve(static_cast<size_t>(width) * height);
  for (int y = -1; y <= picture.height; ++y) {
    const auto row = picture.pixels.begin() + std::clamp(y, 0, picture.height - 1) * picture.width;
    block.push_back(row[0]);
    block.insert(block.end(), row, row + picture.width);
    block.push_back(row[picture.width - 1]);
  }

  // Must come before anything is recorded: it may turn the page, which clears entries and sources
  // and can change pageSize.
  Shelf& shelf = ShelfFor(width, height);
  page->Write(shelf.used, shelf.top, width, height, block);
  const Vec2 corner(shelf.used + 1, shelf.top + 1);
  const Vec2 size(picture.width, picture.height);
  shelf.used += width;
  if (source) {
    sources.push_back(std::move(source));
  }
  const float texel = 1.f / pageSize;
  return entries[key] = {(corner + Vec2(0, size.y)) * texel, (corner + Vec2(size.x, 0)) * texel, size,
                         picture.offset};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves) {
    // A shelf 48 high takes heights from 24 to 48, so low pictures don't waste tall shelves.
    if (height <= shelf.height && height >= shelf.height * 2 / 3 - 8 && shelf.used + width <= pageSize) {
      return shelf;
    }
  }
  const int shelfHeight = (height + 7) / 8 * 8;
  int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (!page || top + shelfHeight > pageSize) {
    TurnPage();
    top = 0;
  }
  return shelves.emplace_back(top, shelfHeight, 0);
}

void Atlas::TurnPage() {
  constexpr int kLargePageSize = 2048;
  constexpr int kShortLife = 30;  // Frames.
  // The exchange stands before the page test so that the frame is noted even for the first page,
  // which is never enlarged.
  if (Time::Frame() - std::exchange(turnedInFrame, Time::Frame()) < kShortLife && page) {
    pageSize = kLargePageSize;
  }
  page = std::make_shared<Texture>(pageSize, pageSize);
  shelves.clear();
  entries.clear();
  sources.clear();
}

}  // namespace engine
