/*
 * Paints shapes and sprites and reads the pixels back to check coverage, orientation, reuse and
 * lifetime. A sprite calls its painter when a region is first asked for, so counting those calls
 * shows whether a picture was reused or painted again. Regions point into textures that the engine
 * may let go of, and the later tests crowd out old ones to see what survives.
 */
#include "engine/paint/Easel.h"
#include "engine/paint/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SpriteTest = EngineTest;

/// The pixel at a share of the region from its bottom left.
Pixel Sample(const TextureRegion& region, Vec2 share) {
  // Scales both axes by the width, so it relies on square textures.
  const Vec2 at = glm::mix(region.uvMin, region.uvMax, share) * float(region.texture->Width());
  return region.texture->At(static_cast<int>(at.x), static_cast<int>(at.y));
}

TEST_F(SpriteTest, ShapesCoverTheirTrueArea) {
  const Shape square = Shape::Box({0, 0}, {40, 40});
  // The grown square adds four sides of 40 by 5 and a full circle of corners. The polygon loses a
  // notch of 40 by 30 / 2 = 600. The arc and the strokes gain round ends, and the area above 25 is
  // the top quarter of a picture centred on the origin.
  const std::pair<Shape, float> cases[] = {
      {Shape::Circle({3.3f, -7.1f}, 30), kPi * 900},
      {square.Turned(30).Grown(5), 1600 + 4 * 200 + kPi * 25},
      {square - Shape::Circle({0, 0}, 10), 1600 - kPi * 100},
      {Shape::Polygon({{0, 0}, {40, 0}, {40, 40}, {20, 10}, {0, 40}}), 1000},
      {Shape::Arc({0, 0}, 30, 45, 315, 4), 0.75f * 2 * kPi * 30 * 4 + kPi * 4},
      {Shape::Stroke({{10, -30}, {10, 30}}, 2).Mirrored(), 2 * (120 + kPi)},
      {Shape::Above(25), 2500}};
  for (const auto& [shape, area] : cases) {
    Easel easel({100, 100}, 200, 200);
    easel.Fill(shape, kWhite);
    float covered = 0;
    for (const Pixel pixel : easel.Pixels()) {
      // Two pixels to the unit make each pixel a quarter of a square unit.
      covered += pixel.a / 255.f / 4;
    }
    EXPECT_NEAR(covered, area, area * 0.01f);
  }
}

TEST_F(SpriteTest, IsPaintedUprightOnDemandAndOnlyOnceForEachStepOfScale) {
  int paintings = 0;
  const SpritePtr sprite = Sprite::Create({100, 100}, [&](Easel& easel) {
    ++paintings;
    easel.Fill(Shape::Box({25, 25}, {50, 50}), Color{1, 0, 0, 0.5f});
  });
  EXPECT_EQ(paintings, 0);
  // Half-transparent red is stored multiplied by its alpha, so both channels read 128.
  EXPECT_EQ(Sample(sprite->Region(0.5f), {0.75f, 0.75f}), (Pixel{128, 0, 0, 128}));
  // 0.475 shares the step of 0.5 and needs no new painting. The empty lower right shows that the
  // picture is not upside down.
  EXPECT_EQ(Sample(sprite->Region(0.475f), {0.75f, 0.25f}), Pixel{});
  EXPECT_EQ(paintings, 1);
  sprite->Region(50);
  // Both scales are capped at the same largest one, so they share one painting.
  sprite->Region(INFINITY);
  EXPECT_EQ(paintings, 2);
}

TEST_F(SpriteTest, LargePicturesLeaveTheAtlasAloneAndOldOnesAreLetGo) {
  int paintings = 0;
  const SpritePtr red = Sprite::Create({20, 20}, [&](Easel& easel) {
    ++paintings;
    easel.Fill(easel.Everything(), Color{1, 0, 0, 1});
  });
  const TextureRegion first = red->Region();
  const auto paintLarge = [] { return Sprite::Create({1000, 1000}, [](Easel&) {})->Region().texture; };
  // A weak pointer, so that the test itself does not keep the texture alive. The sprite is already
  // gone by now.
  const std::weak_ptr<Texture> oldest = paintLarge();
  EXPECT_FALSE(oldest.expired());
  for (int i = 0; i < 6; ++i) {
    paintLarge();
  }
  EXPECT_TRUE(oldest.expired());
  EXPECT_EQ(red->Region().texture, first.texture);
  EXPECT_EQ(Sample(red->Region(), {0.9f, 0.1f}).r, 255);
  EXPECT_EQ(paintings, 1);
}

TEST_F(SpriteTest, ARegionOutlivesItsPage) {
  const SpritePtr sprite =
      Sprite::Create({4, 4}, [](Easel& easel) { easel.Fill(easel.Everything(), kWhite); });
  const TextureRegion white = sprite->Region();
  for (int i = 0; i < 12; ++i) {
    Sprite::Create({1000, 100}, [](Easel&) {})->Region();
  }
  // The strips have pushed out the first page, so the sprite is painted anew elsewhere, while the
  // old region still holds its texture and stays readable.
  EXPECT_NE(sprite->Region().texture, white.texture);
  EXPECT_EQ(Sample(white, {0.5f, 0.5f}).a, 255);
  EXPECT_EQ(Sample(sprite->Region(), {0.5f, 0.5f}).a, 255);
}

}  // namespace
}  // namespace engine
