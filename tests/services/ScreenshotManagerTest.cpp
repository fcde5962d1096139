/*
 * Saves a small picture and loads it back, expecting null before anything was saved.
 */
#include "engine/render/Texture.h"
#include "services/ScreenshotManager.h"
#include "support/EngineTest.h"

namespace {

using ScreenshotManagerTest = EngineTest;

TEST_F(ScreenshotManagerTest, LoadsThePictureThatWasSaved) {
  const ScreenshotManager& screenshots = ScreenshotManager::Instance();
  EXPECT_EQ(screenshots.LoadTexture2D(), nullptr);
  // Two unlike pixels, so that swapped channels or a reversed order would show.
  const Texture saved(2, 1, {{255, 0, 0, 255}, {0, 9, 200, 255}});
  screenshots.SaveTexture2D(saved);
  EXPECT_TRUE(std::ranges::equal(screenshots.LoadTexture2D()->Pixels(), saved.Pixels()));
}

}  // namespace
