#pragma once

#include "content/rope/Bodies.h"
#include "engine/core/Pools.h"
#include "spider/bodies/PlayerSpider.h"
#include "spider/bodies/SpiderMovement.h"
#include "support/ServicesTest.h"

/// A real level in an empty room, 24 wide and 12 high, whose floor is at y = 0. The hero waits on the floor
/// in the middle; tests add the rest, and then start the fight.
class RopeRoom : public ServicesTest {
protected:
  /// The height at which a figure stands.
  static constexpr float kStanding = content::rope::kFigureRadius;

  RopeRoom();

  /// Bound to the level.
  HeroBaseSpider& Spawn(const Template& recipe, float x, float y = kStanding);
  HeroBaseSpider& Enemy(float x, float y = kStanding) { return Spawn(content::rope::EnemyTemplate(), x, y); }
  HeroBaseSpider& Ally(float x, float y = kStanding) { return Spawn(content::rope::AllyTemplate(), x, y); }
  /// For one of the functions that place boxes and traps.
  template <class Add, class... Args>
  static SceneObject& Place(Add add, Vec2 at, Args... args) {
    const Template recipe{"Placed", [&](SceneObject& root) { add(root, at, args...); }};
    return Instantiate(recipe).transform().Child(0).object();
  }
  static SceneObject& Wall(Vec2 centre, Vec2 size);

  void StartFight();
  /// Puts a finger down where the picture shows that point, or lifts it. Each takes a frame.
  void Hold(Vec2 world);
  void LetGo();
  /// False when it has not come true within that many real seconds.
  bool RunUntil(const std::function<bool()>& isDone, float seconds = 5);

  static float Health(const HeroBaseSpider& body) { return body.HealthComponent().CurrentHealth(); }
  static float FullHealth(const HeroBaseSpider& body) { return body.HealthComponent().MaxHealth(); }
  static std::string StateOf(const HeroBaseSpider& body);
  static bool IsMirrored(const HeroBaseSpider& body);
  static bool Heard(std::string_view sound);

  Ref<PlayerSpider> hero;
  Ref<SpiderMovement> rope;
  Ref<GameMode_Spider> level;

private:
  void Build(SceneObject& scene);
};
