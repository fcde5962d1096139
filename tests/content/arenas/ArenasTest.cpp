/*
 * Draws each arena from its centre and four corners, near and far, and checks that the background
 * shows nowhere. The camera clears to pure green, so a gap in the scenery appears as green pixels
 * that can be counted.
 */
#include <fmt/format.h>

#include "content/arenas/Arenas.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

using namespace engine;

using ArenasTest = EngineTest;

TEST_F(ArenasTest, FillThePictureFromEveryExtreme) {
  // The widest picture holds all the narrower ones, as the field of view is vertical.
  Resize(120, 160);
  auto& camera = Make<Camera>();
  camera.fieldOfView = 35;
  camera.clearColor = Color::Hex(0x00ff00);
  // The margins allow for small changes of colour in drawing, but scenery must not use a green
  // this pure.
  const auto isBare = [](Pixel pixel) { return pixel.r < 40 && pixel.g > 215 && pixel.b < 40; };

  for (const Template& recipe : content::ArenaTemplates()) {
    SceneObject& arena = Instantiate(recipe);
    RunFrames();
    for (const float distance : {12.f, 90.f}) {
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(0, 0), Vec2(-1, 1), Vec2(1, 1)}) {
        camera.transform().SetPosition({corner * content::kArenaHalfSize, -distance});
        const Texture picture = DrawPicture();
        EXPECT_EQ(std::ranges::count_if(picture.Pixels(), isBare), 0)
            << fmt::format("{} from ({}, {}), {} away", recipe.path, corner.x, corner.y, distance);
      }
    }
    // The arena has to go before the next one is made, or it could fill that one's gaps.
    DestroyNow(arena);
  }
}

}  // namespace
