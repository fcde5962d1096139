#include "duel/NamePlates.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

/// Two fighters' plate holders before a camera at the natural distance, so that a plate's scale is 1.
class NamePlatesTest : public EngineTest {
protected:
  NamePlatesTest() {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.isMain = true;
    camera.transform().SetPosition({0, 4, -22});
    plates = &Make<NamePlates>();
    for (int i = 0; i < 2; ++i) {
      holders[i] = SceneObject::Create("Holder").transform();
      SceneObject& plate = SceneObject::Create("Plate");
      plate.transform().SetParent(*holders[i], false);
      plates->plates[i] = plate.transform();
    }
  }

  /// Where each plate's bottom edge settles once the fighters' heads stand at these points.
  std::array<Vec3, 2> Settle(Vec2 first, Vec2 second) {
    holders[0]->SetPosition({first, 0});
    holders[1]->SetPosition({second, 0});
    RunSeconds(2);
    return {plates->plates[0]->Position(), plates->plates[1]->Position()};
  }

  /// Whether a plate at `plate` lies over the figure whose head is at `head`.
  bool Covers(Vec3 plate, Vec2 head) const {
    const Vec2 half = plates->size / 2.0f;
    const float feet = head.y - plates->figureHeight;
    return std::abs(plate.x - head.x) < half.x && plate.y < head.y && plate.y + 2 * half.y > feet;
  }

  NamePlates* plates = nullptr;
  std::array<Ref<Transform>, 2> holders;
};

/// Two heads' places, or one head's way.
struct Case {
  const char* what;
  Vec2 first;
  Vec2 second;
};

TEST_F(NamePlatesTest, APlateNeverLiesOverTheOtherFighterNorUnderTheThumb) {
  // Heads at y 9 and more leave room under the lower one's feet; lower down the thumb would hide it there.
  for (const auto& [what, lower, upper] :
       {Case{"high in the air", {0, 11}, {0.3f, 13.5f}}, Case{"near the ground", {0, 4}, {0.3f, 6.5f}},
        Case{"one just above the other", {0, 8}, {0.5f, 9}}}) {
    const auto [below, above] = Settle(lower, upper);
    EXPECT_FALSE(Covers(below, upper)) << what;
    EXPECT_FALSE(Covers(above, lower)) << what;
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(below);
    EXPECT_GT(onScreen.y, plates->thumbBand * Camera::Main()->PixelHeight()) << what;
  }
}

TEST_F(NamePlatesTest, PlatesNeverOverlapWhileOneFighterDartsPastTheOther) {
  // The other head stays at (0, 8).
  for (const auto& [what, from, to] :
       {Case{"across, just above", {-4, 8.8f}, {4, 8.8f}}, Case{"across, level", {-4, 8}, {4, 8}},
        Case{"up past it", {0.3f, 5}, {0.3f, 12}}, Case{"down across it", {3, 11}, {-3, 6}}}) {
    Settle(from, {0, 8});
    constexpr int kFrames = 30;  // Half a second: the pace of a throw off a wall.
    for (int frame = 1; frame <= kFrames; ++frame) {
      holders[0]->SetPosition({Lerp(from, to, float(frame) / kFrames), 0});
      RunFrames();
      const Vec3 apart = glm::abs(plates->plates[1]->Position() - plates->plates[0]->Position());
      ASSERT_TRUE(apart.x >= plates->size.x - 0.01f || apart.y >= plates->size.y - 0.01f)
          << what << ", frame " << frame;
    }
  }
}

TEST_F(NamePlatesTest, PlatesSideBySideDoNotTouch) {
  const auto [left, right] = Settle({0, 8}, {0.4f, 8});
  EXPECT_GE(std::abs(right.x - left.x), plates->size.x - 0.01f);
  EXPECT_NEAR(left.y, 8, 0.01f);
}

}  // namespace
