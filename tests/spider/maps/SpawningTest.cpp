/*
 * Fills maps from lists of points and checks how many bodies appear, of which kinds and in what
 * order. A test builds a spawner with templates, a start and points as its children, then calls
 * Init with the level and the hero, which spawns the bodies and moves the hero to the start. The
 * bodies are then found below the spawner itself, so several spawners can share one room without
 * being mixed up.
 */
#include <set>

#include "content/maps/Maps.h"
#include "data/DataManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Builder.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/RopeRoom.h"
#include "spider/maps/EnemyPoints.h"
#include "spider/maps/TutorialMaps.h"

namespace {

class SpawningTest : public RopeRoom {
protected:
  // Away from the room's own start in the middle, so a hero found here was moved by the spawner.
  static constexpr Vec3 kStart{-9, 5, 0};

  /// A spawner with its templates and its start, and no points yet.
  template <class Spawner>
  static Spawner& NewSpawner() {
    const Builder root = SceneObject::Create("Spawner");
    auto& spawner = root.Add<Spawner>();
    spawner.enemyTemplate = content::rope::EnemyTemplate();
    spawner.allyTemplate = content::rope::AllyTemplate();
    spawner.playerPoint = root.Child("Start").Position(kStart);
    return spawner;
  }

  static Builder NewPoint(const Behaviour& spawner, int index) {
    return Builder(spawner.object()).Child("Point").Position({index, kStanding, 0});
  }

  /// The kinds of its bodies in the order of spawning. No two may share a point.
  static std::vector<HeroSpiderType> Spawned(const Behaviour& spawner) {
    std::vector<HeroSpiderType> kinds;
    std::set<float> places;
    for (const Ref<HeroBaseSpider>& body : spawner.object().GetAllInChildren<HeroBaseSpider>()) {
      kinds.push_back(body->heroSpiderType);
      // The points differ in x alone, so two bodies with the same x would have come from the same
      // point.
      EXPECT_TRUE(places.insert(body->Position().x).second);
    }
    return kinds;
  }
};

TEST_F(SpawningTest, AMapFillsAsManyPointsAsTheLevelAsksForAndItHas) {
  struct Case {
    int level, points, sureEnemies, bodies;
  };
  // Level 5 asks for three enemies and two bodies by chance; no row covers the last level.
  int allies = 0;
  // The points cap the bodies: level 5 gets 3 + 2 = 5 bodies from eight points or five, but with
  // four points just one by chance, and with two not even all its sure enemies.
  for (const Case& c :
       {Case{5, 8, 3, 5}, {5, 5, 3, 5}, {5, 4, 3, 4}, {5, 2, 2, 2}, {20, 9, 5, 8}, {2000000, 8, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.points << " points");
    DataManager::Instance().GameInfoPrefs().level_Spider = c.level;
    auto& map = NewSpawner<MapSpider>();
    map.trap = map.transform();
    for (int i = 0; i < c.points; ++i) {
      map.enemyPoints.push_back(NewPoint(map, i));
    }
    // A copy from before Init, to show that choosing points leaves the map's own list and its
    // order alone.
    const MapSpider::Points points = map.enemyPoints;
    map.Init(*level, *hero);

    const auto kinds = Spawned(map);
    ASSERT_EQ(kinds.size(), c.bodies);
    // The sure enemies are spawned first, so only the front of the list is checked; the bodies
    // after them may be of either kind.
    EXPECT_EQ(std::count(kinds.begin(), kinds.begin() + c.sureEnemies, HeroSpiderType::Enemy), c.sureEnemies);
    EXPECT_EQ(map.enemyPoints, points);
    EXPECT_EQ(hero->Position(), kStart);
    allies += static_cast<int>(std::ranges::count(kinds, HeroSpiderType::Ally));
  }
  // Chance decides 2 + 2 + 1 + 0 + 3 + 0 = 8 bodies over the six rows, and at least one of them
  // has to be an ally. A single row could not promise that.
  EXPECT_GT(allies, 0);
}

TEST_F(SpawningTest, TheThirdTutorialMapNotesOnceThatItsCaptiveIsInDanger) {
  const Template recipe = content::maps::TutorialMap(3, SceneObject::Find<VirtualCamera>());
  auto& map = *Instantiate(recipe).Get<MapSpider_Tutorial_3>();
  map.Init(*level, *hero);
  // The captive keeps 85, then 70, then 55 percent of its health. The note comes with the second
  // blow and is not repeated at the third; the counts are totals so far.
  for (const int notes : {0, 1, 1}) {
    map.ally->ApplyDamage(0.15f * FullHealth(*map.ally));
    EXPECT_EQ(Logged("Play"), notes);
  }
}

TEST_F(SpawningTest, TheOlderSpawnerPlacesAnAllyAndACannonThatFires) {
  auto& spawner = NewSpawner<EnemyPoints>();
  spawner.cannonTemplate = content::rope::CannonTemplate();
  for (const int x : {-5, -2}) {
    spawner.enemyPoints.emplace_back(NewPoint(spawner, x).Add<EnemyPoint>());
  }
  spawner.Init(*level, *hero);
  EXPECT_EQ(spawner.numberEnemy, 2);
  EXPECT_EQ(hero->Position(), kStart);
  // The order matters here: the first point gets the ally and the second the cannon.
  EXPECT_EQ(Spawned(spawner), (std::vector{HeroSpiderType::Ally, HeroSpiderType::Cannon}));
  StartFight();
  // The cannon fires by itself once the fight is on, so the test only has to wait for a bullet.
  EXPECT_TRUE(RunUntil([] { return Pools::SpawnedCount("Bullet") > 0; }, 7));

  auto& larger = NewSpawner<EnemyPoints>();
  larger.cannonTemplate = spawner.cannonTemplate;
  for (int i = 0; i < 6; ++i) {
    larger.enemyPoints.emplace_back(NewPoint(larger, i).Add<EnemyPoint>());
  }
  larger.Init(*level, *hero);
  EXPECT_EQ(std::ranges::count(Spawned(larger), HeroSpiderType::Enemy), 4);
}

}  // namespace
