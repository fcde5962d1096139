#include "content/maps/Maps.h"

#include "content/kit/Kit.h"
#include "content/maps/Setting.h"
#include "content/maps/Walls.h"
#include "content/rope/Bodies.h"
#include "engine/camera/VirtualCamera.h"
#include "spider/GameMode_Spider.h"
#include "spider/figures/CameraHelpers.h"
#include "spider/maps/TutorialMaps.h"

namespace content::maps {
namespace {

using Cell = MapGrid::Cell;

// How much of a map the camera shows. A wider or taller screen shows more.
constexpr Vec2 kTutorialView{12.2f, 21.6f};
constexpr Vec2 kFullView{14.6f, 25.9f};
/// Makes a reference pixel of a hint as large as one of the interface.
constexpr float kHintUnit = kTutorialView.x / 1080;

/// Where the middle of a thing is that rests on the cell's floor.
Vec2 Resting(Cell cell, float halfHeight) {
  return MapGrid::Centre(cell) + Vec2(0, halfHeight - MapGrid::kCellSize / 2);
}

Vec2 SawAxle(const MapGrid& grid, Cell cell) {
  for (const Cell& side : {Cell(0, -1), Cell(-1, 0), Cell(1, 0), Cell(0, 1)}) {
    if (grid.IsSolid(cell + side)) {
      return MapGrid::Centre(cell) + Vec2(side) * (0.4f * MapGrid::kCellSize);
    }
  }
  return MapGrid::Centre(cell);
}

void AddProps(SceneObject& parent, const MapGrid& grid) {
  for (const Cell& cell : grid.Find('B')) {
    rope::AddBox(parent, Resting(cell, rope::kBoxHalfSize));
  }
  for (const Cell& cell : grid.Find('*')) {
    rope::AddBomb(parent, MapGrid::Centre(cell));
  }
  for (const Cell& cell : grid.Find('S')) {
    rope::AddSaw(parent, SawAxle(grid, cell));
  }
}

void AddPoints(Builder parent, const MapGrid& grid, MapSpider& map) {
  // Near enough for an enemy to notice its neighbour, and far enough for the two not to touch.
  constexpr float kPairOffset = 1;
  const auto point = [&](Cell cell, float offset) {
    return parent.Child("Point").Position({Resting(cell, rope::kFigureRadius) + Vec2(offset, 0), 0});
  };
  // A cell is narrower than a figure, so one that stands against a wall steps away from it.
  const auto single = [&](Cell cell) {
    return point(cell, 0.3f * float(grid.IsSolid(cell - Cell(1, 0)) - grid.IsSolid(cell + Cell(1, 0))));
  };

  map.playerPoint = single(grid.Find('H').at(0));
  for (const Cell& cell : grid.Find('o')) {
    map.enemyPoints.push_back(single(cell));
  }
  for (const Cell& cell : grid.Find('O')) {
    map.enemyPoints.push_back(point(cell, kPairOffset));
    map.enemyPoints.push_back(point(cell, -kPairOffset));
  }
}

/// With room for the level's title above the ceiling, and for the banner below the floor.
Rect CameraBounds(const Rect& bounds) {
  return Rect::FromCorners(bounds.Min() - Vec2(0.85f, 3), bounds.Max() + Vec2(0.85f, 3.7f));
}

/// Until the fight starts, a finger that did as the hint says would shoot no rope.
Builder HintCanvas(Builder root, std::string name, Vec2 at) {
  const Builder canvas = root.WorldCanvas(std::move(name), {0, 0}, kHintUnit).Position({at, -1});
  return kit::ShowWhile(canvas, [] { return GameMode_Spider::Instance()->IsFighting(); });
}

Builder AddHintText(Builder root, const Hint& hint) {
  const Builder canvas = HintCanvas(root, "Hint", hint.textAt);
  kit::Pulse(canvas.Text("Label", theme::kBody.Sized(66), hint.text).Size(860, 280), 1.04f);
  return canvas;
}

/// A dotted line from the hero to a hand that presses.
Builder AddHintArrow(Builder root, const Hint& hint, Vec2 hero) {
  constexpr float kDotSpacing = 62;
  constexpr float kClearOfEnds = 150;
  const Builder canvas = HintCanvas(root, "Arrow", hint.target);
  const Vec2 back = (hero - hint.target) / kHintUnit;
  const Vec2 direction = Normalized(back);
  for (float along = kClearOfEnds + kDotSpacing; along < glm::length(back) - kClearOfEnds;
       along += kDotSpacing) {
    canvas.Icon("Dot", sprites::Dot(theme::Tone::Gold), 32).Centre(direction.x * along, direction.y * along);
  }
  canvas.Icon("Head", {icons::Arrow(), theme::kGold}, 92)
      .Centre(direction.x * kClearOfEnds, direction.y * kClearOfEnds)
      .Rotation({0, 0, AngleOf(-direction)});
  kit::TappingHand(canvas, 170);
  return canvas;
}

template <std::derived_from<MapSpider> Map>
Template MapTemplate(const MapPlan& plan, Ref<VirtualCamera> view) {
  return {"Maps/" + plan.name, [&plan, view](SceneObject& object) {
            const Builder root = object;
            Map& map = root.Add<Map>();
            map.enemyTemplate = rope::EnemyTemplate();
            map.allyTemplate = rope::AllyTemplate();
            map.trap = root.Child("Bodies");
            AddPoints(root.Child("Points"), plan.grid, map);
            AddWalls(root.Child("Walls"), plan.grid, plan.setting);
            AddProps(root.Child("Props").object(), plan.grid);
            plan.setting.addBackdrop(root.Child("Backdrop").object(), plan.grid);
            view->framing.minView = plan.hint ? kTutorialView : kFullView;
            view->framing.bounds = CameraBounds(plan.grid.Bounds());
            if (const Ref<OpeningShot> opening = view->object().Get<OpeningShot>()) {
              constexpr Vec2 kRim{0.3f};
              const Rect bounds = plan.grid.Bounds();
              opening->area = Rect::FromCorners(bounds.Min() - kRim, bounds.Max() + kRim);
              opening->map = object;
            }

            if (plan.hint) {
              [[maybe_unused]] const Builder text = AddHintText(root, *plan.hint);
              if constexpr (std::derived_from<Map, HintedMapSpider>) {
                map.tutorialDes = text;
                map.arrow = AddHintArrow(root, *plan.hint, map.playerPoint->Position());
              }
            }
          }};
}

}  // namespace

Template TutorialMap(int number, Ref<VirtualCamera> view) {
  const MapPlan& plan = TutorialPlan(number);
  return number == 1   ? MapTemplate<MapSpider_Tutorial_1>(plan, view)
         : number == 2 ? MapTemplate<MapSpider_Tutorial_2>(plan, view)
                       : MapTemplate<MapSpider_Tutorial_3>(plan, view);
}

std::vector<Template> FullMaps(Ref<VirtualCamera> view) {
  std::vector<Template> maps;
  for (const MapPlan& plan : FullPlans()) {
    maps.push_back(MapTemplate<MapSpider>(plan, view));
  }
  return maps;
}

}  // namespace content::maps
