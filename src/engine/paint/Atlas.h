#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Pictures are painted at densities half an octave apart, so that a zoom repaints them only a few times.
/// Answers the step for a viewer: a little finer than it needs, which keeps edges crisp between pixels.
int DensityLevel(float pixelsPerUnit);
/// Texture pixels to a unit at that step.
float LevelDensity(int level);

/// The one texture that glyphs and small sprites share, so that an interface is drawn in few batches.
///
/// A full page is dropped for a fresh one, and what is still in use gets painted again. A dropped page is
/// never written to, so whoever holds it can go on drawing from it.
class Atlas {
public:
  /// The longest side that a picture may have.
  static constexpr int kMaxPicture = 1016;

  struct Key {
    std::uint64_t picture;
    std::uint64_t variant;
    auto operator<=>(const Key&) const = default;
  };

  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Rows from the top.
    Vec2 offset{0, 0};          ///< For glyphs: from the pen to the bottom left corner, in pixels.
  };

  struct Entry {
    Vec2 uvMin;  ///< Of the bottom left corner.
    Vec2 uvMax;
    Vec2 size;  ///< In pixels.
    Vec2 offset;
  };

  /// Null when the picture is not on the present page. The entry lives until the next `Add`.
  const Entry* Find(const Key& key) const;
  /// May turn to a fresh page. `source` is kept alive with the entry, for keys made of its address.
  const Entry& Add(const Key& key, const Picture& picture, std::shared_ptr<const void> source = {});

  /// Null until something has been added.
  const std::shared_ptr<Texture>& Page() const { return page; }

private:
  /// A row of pictures of about one height.
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Shelf& ShelfFor(int width, int height);
  void TurnPage();

  int pageSize = 1024;  ///< Doubled if one screen needs more, as a large window does.
  std::int64_t turnedInFrame = 0;
  std::shared_ptr<Texture> page;
  std::vector<Shelf> shelves;
  std::map<Key, Entry> entries;
  std::vector<std::shared_ptr<const void>> sources;
};

}  // namespace engine
