#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Identity.h"

namespace engine {

/// Eight bits to a channel, with the colour already multiplied by the alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  /// Clamps and premultiplies an ordinary colour.
  static constexpr Pixel From(const Color& color) {
    const float alpha = Clamp01(color.a) * 255;
    const auto scaled = [alpha](float value) {
      return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
  }

  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, uploaded when it is first drawn. Rows run from the top, and so do texture
/// coordinates: (0, 0) is the top left corner and (1, 1) the bottom right.
class Texture {
public:
  /// `pixels` holds width x height entries, or none for a transparent picture.
  Texture(int width, int height, std::vector<Pixel> pixels = {});
  virtual ~Texture() = default;

  /// Null when the bytes are not a PNG file.
  static std::shared_ptr<Texture> DecodePng(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> EncodePng() const;
  /// False when the file cannot be written.
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  int Width() const { return width; }
  int Height() const { return height; }
  std::span<const Pixel> Pixels() const { return pixels; }
  Pixel At(int x, int y) const;

  /// Replaces a block, which must lie inside the picture. Only the rows that it touches are uploaded again.
  void Write(int x, int y, int blockWidth, int blockHeight, std::span<const Pixel> block);

  /// Counts the writes so far.
  std::uint32_t Revision() const { return revision; }
  /// The revision that last touched a row.
  std::uint32_t RowRevision(int y) const { return rowRevisions[y]; }
  const Identity& Id() const { return identity; }

  /// Both are read when the texture is first drawn.
  bool repeat = false;   ///< Tiles, instead of stretching the edge.
  bool mipmaps = false;  ///< For pictures shown at under half their size. Slower to draw.

protected:
  /// Selects the constructor that keeps no pixels in main memory.
  struct Unbacked {};
  Texture(int width, int height, Unbacked);

private:
  int width;
  int height;
  std::vector<Pixel> pixels;
  std::vector<std::uint32_t> rowRevisions;
  std::uint32_t revision = 0;
  Identity identity;
};

}  // namespace engine
