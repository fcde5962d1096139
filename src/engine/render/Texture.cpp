/*
 * Holds pictures as premultiplied pixels and converts them from and to PNG, which stores straight
 * alpha. DecodePng multiplies the alpha in and EncodePng divides it out of a copy. Write replaces
 * blocks and stamps the rows it touches with a new revision, from which a reader can tell what has
 * changed since it last looked.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 100.
std::uint8_t Multiply(int channel, int alpha) {
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Undoes Multiply as far as eight bits allow: 100 at alpha 128 gives 199, not 200. The cap catches
// channels that exceed their alpha, and zero alpha has no colour to recover.
std::uint8_t Divide(int channel, int alpha) {
  return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

Texture::Texture(int width, int height, Unbacked) : width(width), height(height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("A texture needs a positive size");
  }
}

Texture::Texture(int width, int height, std::vector<Pixel> content) : Texture(width, height, Unbacked{}) {
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (!content.empty() && content.size() != count) {
    throw std::invalid_argument("The pixels do not fit the texture's size");
  }
  pixels = std::move(content);
  // Fills an empty picture with transparent pixels; otherwise the count already matches. All rows
  // start at revision 0, like the texture itself.
  pixels.resize(count);
  rowRevisions.resize(height);
}

std::shared_ptr<Texture> Texture::DecodePng(std::span<const std::uint8_t> bytes) {
  // The signature's start turns away other formats that stb_image would decode, such as JPEG. The
  // upper bound keeps the size within the int that the library takes.
  if (bytes.size() < 8 || bytes.size() > INT_MAX || bytes[0] != 0x89 || bytes[1] != 'P') {
    return nullptr;
  }
  int width = 0;
  int height = 0;
  // Asks for four channels whatever the file holds, so the loop below can step by 4. The pointer
  // frees the data even if allocating the pixels throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr, 4),
      stbi_image_free);
  if (!data) {
    return nullptr;
  }
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  const stbi_uc* in = data.get();
  for (Pixel& pixel : pixels) {
    pixel = {Multiply(in[0], in[3]), Multiply(in[1], in[3]), Multiply(in[2], in[3]), in[3]};
    in += 4;
  }
  return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::vector<std::uint8_t> Texture::EncodePng() const {
  if (pixels.empty()) {
    throw std::logic_error("The texture has no pixels in main memory");
  }
  std::vector<Pixel> straight = pixels;
  for (Pixel& p : straight) {
    p = {Divide(p.r, p.a), Divide(p.g, p.a), Divide(p.b, p.a), p.a};
  }
  std::vector<std::uint8_t> bytes;
  // The library delivers the file through a plain function pointer, so the lambda captures nothing
  // and gets the vector as its context.
  const auto append = [](void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
    out.insert(out.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  // A stride of 0 means tightly packed rows. If encoding fails, the vector stays empty, which
  // SavePng reports as false.
  stbi_write_png_to_func(append, &bytes, width, height, 4, straight.data(), 0);
  return bytes;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
  const std::vector<std::uint8_t> bytes = EncodePng();
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Closing flushes the buffer, so errors that appear only then still count in the result.
  out.close();
  return !bytes.empty() && out.good();
}

Pixel Texture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw std::out_of_range("The pixel lies outside the texture");
  }
  return pixels.at(static_cast<std::size_t>(y) * width + x);
}

void Texture::Write(int x, int y, int blockWidth, int blockHeight, std::span<const Pixel> block) {
  // Comparing with width - x avoids the overflow that x + blockWidth could cause.
  if (pixels.empty() || x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || blockWidth > width - x ||
      blockHeight > height - y || block.size() != static_cast<std::size_t>(blockWidth) * blockHeight) {
    throw std::out_of_range("The block does not fit the texture");
  }
  // Raised before the rows are stamped, so they carry the new number. If a second write touches
  // rows 3 and 4, only those become 2, and a reader that stopped at 1 needs just them.
  ++revision;
  for (int row = 0; row < blockHeight; ++row) {
    std::copy_n(block.begin() + std::ptrdiff_t{row} * blockWidth, blockWidth,
                pixels.begin() + std::ptrdiff_t{y + row} * width + x);
    rowRevisions[y + row] = revision;
  }
}

}  // namespace engine
