#include <fmt/core.h>

#include "RopeTest.h"
#include "content/maps/MapPlans.h"
#include "content/rope/Bodies.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "spider/bodies/SkillSpider.h"
#include "spider/hazards/Traps.h"

namespace {

using content::maps::FullPlans;
using content::maps::TutorialPlan;
using enum HeroSpiderType;
using engine::Rect;

/// What the player must see at a level's start, and the part of the world that each takes up.
struct Thing {
  std::string name;
  Vec2 at;
  Rect extent;  ///< About `at`.
};

std::vector<Thing> ThingsToSee() {
  constexpr float kFigure = content::rope::kFigureRadius;
  // A figure's health bar stands above its head.
  const Rect figure = Rect::FromCorners({-0.8f, -kFigure}, {0.8f, 2.1f});
  const Rect small = Rect::FromCorners(Vec2(-0.6f), Vec2(0.6f));
  std::vector<Thing> things{{"hero", playtest::RopePlayer::Hero().Position(), figure}};
  for (const HeroSpiderType kind : {Enemy, Ally}) {
    for (const Ref<HeroBaseSpider>& body : playtest::RopePlayer::Living(kind)) {
      things.push_back({kind == Enemy ? "enemy" : "ally", body->Position(), figure});
    }
  }
  const auto add = [&]<class T>(const char* name) {
    for (const Ref<T>& prop : SceneObject::FindAll<T>()) {
      things.push_back({name, Vec2(prop->transform().Position()), small});
    }
  };
  add.operator()<BoomSpider>("bomb");
  add.operator()<SawSpider>("saw");
  add.operator()<SkillSpider>("crate");
  return things;
}

/// Of what lies inside the map: the solid is drawn over the rest, as over a saw's buried half.
Rect OnScreen(const Thing& thing, const Rect& map) {
  const Camera& camera = *Camera::Main();
  const Rect inside =
      Rect::FromCorners(thing.at + thing.extent.Min(), thing.at + thing.extent.Max()).Intersect(map);
  const Vec2 low(camera.WorldToScreenPoint({inside.Min(), 0}));
  const Vec2 high(camera.WorldToScreenPoint({inside.Max(), 0}));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

/// All that the interface shows over the world, but for what covers most of the screen.
std::vector<Rect> Covers() {
  std::vector<Rect> covers;
  for (const engine::Placement::Shown& shown : engine::Use<engine::Interface>().Survey()) {
    const Rect rect = shown.graphic->rectTransform().ScreenRect();
    const bool isInWorld = shown.placement.root && shown.placement.root->inWorld;
    if (!isInWorld && shown.placement.alpha > 0.05f && !rect.IsEmpty() &&
        rect.width * rect.height < Screen::Size().x * Screen::Size().y / 2) {
      covers.push_back(rect);
    }
  }
  return covers;
}

class RopeOpeningTest : public RopeTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
  RopeOpeningTest() { std::tie(options.engine.screenWidth, options.engine.screenHeight) = GetParam(); }
};

TEST_P(RopeOpeningTest, TheLevelsOpenWithNothingToSeeUnderTheTitleOrTheUpgrades) {
  const auto [width, height] = GetParam();
  const Rect screen{0, 0, float(width), float(height)};
  // Both tutorial maps, then levels up to 12 on the full maps in turn, and the later hints on each of them.
  std::vector<std::pair<int, int>> levels{{1, -1}, {2, -1}, {4, 1}, {4, 2}};
  for (int level = 3; level <= 12; ++level) {
    levels.emplace_back(level, level % 3);
  }
  for (const auto& [level, map] : levels) {
    LaunchAt(level, map);
    EnterLevel();
    WaitUntil([](const playtest::View& view) { return !view.ButtonsOf(kTapToPlay).empty(); });
    // Long enough for the camera to come back from a tutorial's close-up.
    Step(1);
    Picture(fmt::format("rope-opening-{}-{}x{}", level, width, height));

    const std::vector<Rect> covers = Covers();
    EXPECT_GT(covers.size(), 4);
    const Rect drawn = (map < 0 ? TutorialPlan(level) : FullPlans().at(map)).grid.Bounds();
    for (const Thing& thing : ThingsToSee()) {
      const Rect seen = OnScreen(thing, drawn);
      if (thing.name == "hero") {
        EXPECT_EQ(seen.Intersect(screen), seen) << "level " << level << ": the hero is cut off";
      }
      if (seen.Intersect(screen).IsEmpty()) {
        continue;
      }
      for (const Rect& cover : covers) {
        const Rect overlap = seen.Intersect(cover);
        EXPECT_TRUE(overlap.width < 2 || overlap.height < 2)
            << "level " << level << ", map " << map << ": a " << thing.name << " at " << thing.at.x << ", "
            << thing.at.y << " lies under the interface at " << cover.x << ", " << cover.y << " ("
            << cover.width << " x " << cover.height << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RopeOpeningTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1260}, std::pair{768, 1024}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

}  // namespace
