#include <unordered_map>

#include <fmt/core.h>

#include "support/Pictures.h"
#include "support/PlayTest.h"

namespace {

using playtest::View;

/// Takes a picture after every frame, as the driver's `shot` does, around the changes of scene.
class SceneChangeTest : public PlayTest {
protected:
  /// The share of the picture that its commonest colour covers. The advert banner alone leaves an empty
  /// screen at about nine tenths.
  static double FlatShare(const engine::Texture& picture) {
    std::unordered_map<uint32_t, int> counts;
    int most = 0;
    for (const engine::Pixel& pixel : picture.Pixels()) {
      most = std::max(most, ++counts[uint32_t(pixel.r) << 16 | uint32_t(pixel.g) << 8 | pixel.b]);
    }
    return double(most) / double(picture.Pixels().size());
  }

  /// Runs frames until the screen fits. A picture taken after any of the first frames in a scene must not
  /// show only one colour.
  void WatchUntil(std::string_view what, const std::function<bool(const View&)>& fits) {
    constexpr int kFramesToWatch = 10;
    std::string scene;
    for (int frame = 0, sinceChange = 0; frame < 10 * playtest::Driver::kFramesPerSecond; ++frame) {
      const View view = Look();
      if (std::exchange(scene, view.scene) != view.scene) {
        sinceChange = 0;
      }
      if (sinceChange++ < kFramesToWatch) {
        const engine::Texture picture = DrawPicture(fmt::format("change-to-{}-{:03}", what, frame));
        if (FlatShare(picture) > 0.8) {
          ADD_FAILURE() << what << ": the picture after frame " << frame << " in " << view.scene
                        << " is one flat colour";
        }
      }
      if (fits(view)) {
        return;
      }
      Step();
    }
    FAIL() << what << " never came";
  }
};

TEST_F(SceneChangeTest, NoPictureBetweenTheScreensIsEmpty) {
  for (const auto& [width, height] : {std::pair{600, 960}, {540, 1260}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    options.engine.screenWidth = width;
    options.engine.screenHeight = height;
    LaunchToMenu({.heroes = 2, .level = 2});
    Tap("PopupMainMenu.ButtonPlay");
    Tap("ItemHeroSelectGame.ButtonClick");
    Tap("PopupSelectGame.ButtonPlay");
    WatchUntil("duel", [](const View& view) { return view.HasPopup("PopupGamePlayRagdoll"); });
    Tap("PopupGamePlayRagdoll.ButtonHome");
    WatchUntil("menu", [](const View& view) { return view.HasPopup("PopupMainMenu"); });
  }
}

}  // namespace
