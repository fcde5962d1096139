/*
 * Captures the window as a texture, saves it on request and compares pixels with a tolerance.
 * Saving depends on an environment variable, so ordinary runs write no files.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

using namespace engine;

namespace {

MATCHER_P2(IsNear, wanted, tolerance, "is near " + testing::PrintToString(wanted)) {
  // The worst channel decides, alpha included: with a tolerance of 3, a red that is 4 off fails
  // even if the rest match.
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                   std::abs(arg.a - wanted.a)}) <= tolerance;
}

}  // namespace

Texture DrawPicture(std::string_view name) {
  Texture picture = Use<Window>().Capture();
  if (!name.empty()) {
    KeepPicture(picture, name);
  }
  return picture;
}

void KeepPicture(const Texture& picture, std::string_view name) {
  if (const char* folder = std::getenv("MISHMASH_PICTURES")) {
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.SavePng(fmt::format("{}/{}.png", folder, name)));
  }
}

testing::Matcher<Pixel> LooksLike(Color color, int tolerance) {
  return IsNear(Pixel::From(color), tolerance);
}

// Lives in the pixel's namespace, where the test library looks for it, so a failed match prints
// opaque red as #ff0000ff.
void engine::PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}
