/*
 * Draws cameras, sheets and textures together and checks single pixels to see what covers what.
 * AddRect puts a rectangle into a ListPainter's list, and DrawPicture renders a frame in which the
 * sheets and cameras take their turns. The preview test also reads the frame statistics through a
 * reference, so the numbers are those of the latest frame.
 */
#include "engine/render/RenderTest.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

/// The whole texture, upright.
void AddRect(DrawList& list, const std::shared_ptr<const Texture>& texture, const Rect& rect, Pixel color) {
  const Vec2 max = rect.Max();
  // A sheet's y grows upwards while v grows downwards from the texture's first row, so the lower
  // edge gets v = 1.
  list.AddQuad(texture, {rect.Min(), {0, 1}, color}, {{rect.x, max.y}, {0, 0}, color}, {max, {1, 0}, color},
               {{max.x, rect.y}, {1, 1}, color});
}

using FrameTest = RenderTest;
constexpr Pixel kPlain = Pixel::From(kWhite);

TEST_F(FrameTest, CamerasDrawByDepthWithTheirOwnLayersViewportsAndSheets) {
  MakeCube(kRed).transform().SetLocalScale(4);
  MakeCube(kBlue, {0, 0, 20}).object().SetLayer(3);
  camera->layerMask = LayerBit(0);
  // A lower depth draws first, so the inset goes on top.
  camera->depth = -1;
  Camera& inset = MakeCamera();
  inset.layerMask = LayerBit(3);
  inset.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  // Without a clear colour the inset leaves the main camera's picture standing wherever it draws
  // nothing itself.
  inset.clearColor.reset();

  auto& behindInset = Make<ListPainter>();
  behindInset.sheet.camera = camera;
  // The high sorting order counts only within the sheet's own camera and must not lift the green
  // bar above the inset.
  behindInset.sheet.sortingOrder = 9;
  AddRect(behindInset.list, nullptr, {0, 145, 200, 10}, Pixel::From(kGreen));
  auto& overAll = Make<ListPainter>();
  overAll.list.SetClip(Rect{150, 0, 50, 200});
  AddRect(overAll.list, nullptr, {0, 145, 200, 10}, Pixel::From(kBlack));

  const Texture picture = DrawPicture();
  EXPECT_THAT(picture.At(100, 100), LooksLike(kRed));
  // The bar's middle at y 150 is row 50 of the picture. Along it the inset leaves green visible at
  // 120, its cube covers the bar at 149, and the black sheet's clip begins at 150.
  EXPECT_THAT(picture.At(120, 50), LooksLike(kGreen));
  EXPECT_THAT(picture.At(149, 50), LooksLike(kBlue));
  EXPECT_THAT(picture.At(150, 50), LooksLike(kBlack));
}

TEST_F(FrameTest, ASheetInTheWorldIsHiddenByWhatStandsBeforeIt) {
  MakeCube(kRed);
  auto& painter = Make<ListPainter>();
  // The scale maps the rectangle's 0 to 40 onto x 0 to -4, behind the cube that reaches to -1. The
  // negative x also mirrors the sheet, which must not make it vanish.
  painter.sheet.toWorld = ComposeMatrix({0, 0, 5}, {}, Vec3(-0.1f, 0.1f, 1));
  AddRect(painter.list, nullptr, {0, -10, 40, 20}, Pixel::From(kGreen));
  const Texture picture = DrawPicture();
  EXPECT_THAT(Seen(picture, -0.5f, 0), LooksLike(kRed));
  EXPECT_THAT(Seen(picture, -3, 0), LooksLike(kGreen));
}

TEST_F(FrameTest, ATextureIsUprightFollowsWritesAndOutlivesItsEngine) {
  const auto texture = std::make_shared<Texture>(2, 2, std::vector(4, Pixel::From(kRed)));
  for (const Color& color : {kGreen, kBlue}) {
    Restart();
    AddRect(Make<ListPainter>().list, texture, {0, 0, 540, 960}, kPlain);
    DrawPicture();
    // The texture has already been drawn once, so the change must reach the copy in use. The
    // written pixel is the right one of the top row, seen in the picture's top right corner.
    texture->Write(1, 0, 1, 1, std::array{Pixel::From(color)});
    const Texture picture = DrawPicture();
    EXPECT_THAT(picture.At(539, 0), LooksLike(color));
    EXPECT_THAT(picture.At(539, 959), LooksLike(kRed));
  }
}

TEST_F(FrameTest, APreviewIsDrawnAtItsLargestViewersSizeAndOnlyWhenSeenAndChanged) {
  Camera& rig = MakeCamera(1010);
  rig.clearColor = kClear;
  rig.targetTexture = std::make_shared<RenderTexture>(1024, 1024);
  MeshRenderer& cube = MakeCube(kRed, {1010, 2.5f, 0});
  DrawList& list = Make<ListPainter>().list;
  const FrameStats& stats = Use<Window>().Stats();

  // This viewer lies outside the 200-pixel picture and the next one outside its clip, so the
  // preview need not be drawn.
  AddRect(list, rig.targetTexture, {200, 0, 150, 150}, kPlain);
  list.SetClip(Rect{0, 0, 10, 10});
  AddRect(list, rig.targetTexture, {20, 20, 150, 150}, kPlain);
  list.SetClip({});
  DrawPicture();
  EXPECT_EQ(stats.previews, 0);

  AddRect(list, rig.targetTexture, {0, 100, 100, 100}, kPlain);
  AddRect(list, rig.targetTexture, {100, 0, 30, 30}, kPlain);
  const Texture picture = DrawPicture();
  // The larger viewer is 100 by 100, and the preview is drawn at twice its size in each direction.
  EXPECT_EQ(stats.previewPixels, 200 * 200);
  EXPECT_THAT(picture.At(50, 25), LooksLike(kRed));
  EXPECT_THAT(picture.At(50, 75), LooksLike(kWhite));

  EXPECT_THAT(DrawPicture().At(50, 25), LooksLike(kRed));
  // Nothing in the preview has changed, so the earlier drawing is shown again.
  EXPECT_EQ(stats.previews, 0);
  cube.color = kBlack;
  EXPECT_THAT(DrawPicture().At(50, 25), LooksLike(kBlack));

  const Texture read = Use<Window>().Read(*rig.targetTexture, 40, 40);
  EXPECT_THAT(read.At(20, 10), LooksLike(kBlack));
  // A read keeps the clear background as it is, without the white that shows through in the
  // picture.
  EXPECT_THAT(read.At(20, 30), LooksLike(kClear));
}

}  // namespace
}  // namespace engine
