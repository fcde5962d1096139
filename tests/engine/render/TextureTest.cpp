/*
 * Sends a picture through PNG and back, then expects refusal of cut bytes, of a full device and of
 * a write past the edge.
 */
#include "support/Pictures.h"

namespace engine {
namespace {

TEST(TextureTest, PngKeepsTranslucentPixelsAndDamageIsRefused) {
  const Texture original(1, 3, {Pixel::From({1, 0.5f, 0, 0.5f}), Pixel::From(kClear), Pixel::From(kWhite)});
  std::vector<std::uint8_t> bytes = original.EncodePng();
  const auto decoded = Texture::DecodePng(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_THAT(decoded->Pixels(), testing::ElementsAreArray(original.Pixels()));

  // Twenty bytes end inside the PNG header chunk.
  bytes.resize(20);
  EXPECT_FALSE(Texture::DecodePng(bytes));
  EXPECT_FALSE(original.SavePng("/dev/full"));
}

TEST(TextureTest, AWriteOverTheEdgeIsRefused) {
  Texture texture(4, 4);
  // Asks for columns 3 and 4, and the last is 3.
  EXPECT_THROW(texture.Write(3, 0, 2, 1, std::vector<Pixel>(2)), std::out_of_range);
}

}  // namespace
}  // namespace engine
