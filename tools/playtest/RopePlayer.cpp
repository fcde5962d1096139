/*
 * Reads positions and casts rays to decide, but acts only through the driver's touches. `Clear`
 * and `GoTo` choose a goal, `Advance` turns it into a shot towards the next corner from
 * `WayFinder`, and `Pull` holds the finger down for it. Their frames pass through `FinishFrame`,
 * which moves `now` on and calls `afterFrame`; the time limits rest on that clock. `Begin` is the
 * exception: it steps the driver directly and leaves `now` alone.
 */
#include "playtest/RopePlayer.h"

#include "content/rope/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/PlayerSpider.h"

namespace playtest {
namespace {

using namespace content::rope;

Vec2 HeroAt() {
  return RopePlayer::Hero().Position();
}

/// The body that a rope shot that way would hook, if any.
Ref<HeroBaseSpider> BodyInLine(Vec2 direction) {
  // Walls are in the mask too, so a body behind one is not found: the ray ends at the wall.
  const auto hit = Use<Physics>().Raycast({HeroAt(), 0}, {Normalized(direction), 0}, Physics::kUnlimited,
                                          LayerBit(kWallLayer) | LayerBit(kHookLayer));
  return hit ? hit->transform->object().Get<HeroBaseSpider>() : Ref<HeroBaseSpider>();
}

bool CanHook(const HeroBaseSpider& body) {
  return BodyInLine(Vec2(body.Position()) - HeroAt()).Get() == &body;
}

}  // namespace

std::vector<Ref<HeroBaseSpider>> RopePlayer::Living(HeroSpiderType kind) {
  auto bodies = SceneObject::FindAll<HeroBaseSpider>();
  std::erase_if(bodies, [&](const auto& body) { return body->heroSpiderType != kind || body->IsDie(); });
  std::ranges::stable_sort(bodies, {},
                           [](const auto& body) { return glm::distance(Vec2(body->Position()), HeroAt()); });
  return bodies;
}

HeroBaseSpider& RopePlayer::Hero() {
  return *GameMode_Spider::Instance()->player;
}

void RopePlayer::Begin() {
  // 100 tries of 0.1 s each give the level about ten seconds.
  for (int tries = 0; tries < 100; ++tries, driver.Step(0.1)) {
    if (const auto buttons = driver.Look().ButtonsOf("PopupGamePlaySpider.ButtonTapToPlay");
        !buttons.empty()) {
      driver.Tap(buttons.front());
      return;
    }
  }
  throw std::runtime_error("The level never offered to start");
}

bool RopePlayer::Clear(HeroSpiderType kind, double seconds) {
  // A way that leads nowhere for this long is given up: a swing anywhere, and then another quarry.
  constexpr double kPatience = 8;
  const double end = now + seconds;
  Ref<HeroBaseSpider> quarry;
  size_t attempt = 0;
  float nearest = INFINITY;
  double lastProgress = now;
  while (!Living(kind).empty() && !Hero().IsDie() && now < end) {
    // Dropping the quarry makes the next block choose again and restart the patience. The list is
    // sorted by distance, so with three living, attempt 1 takes the second nearest and attempt 3
    // the nearest again.
    if (now - lastProgress > kPatience) {
      SwingAtRandom(fumbles, 1.5);
      quarry = {};
      ++attempt;
    }
    if (!quarry || quarry->IsDie()) {
      const std::vector<Ref<HeroBaseSpider>> living = Living(kind);
      // The swing above may have finished the last one, and the modulo below must not divide by
      // zero.
      if (living.empty()) {
        break;
      }
      quarry = living[attempt % living.size()];
      nearest = INFINITY;
      lastProgress = now;
    }
    // Only a gain of more than 0.5 on the best distance so far counts as progress: from 6, a
    // distance of 5.6 does not, 5.4 does. Swinging to and fro therefore does not renew the
    // patience.
    if (const float distance = glm::distance(Vec2(quarry->Position()), HeroAt()); distance < nearest - 0.5f) {
      nearest = distance;
      lastProgress = now;
    }
    if (CanHook(*quarry)) {
      Pull(Vec2(quarry->Position()) - HeroAt(), 2.5f, [&] { return quarry->IsDie() || !CanHook(*quarry); });
    } else {
      Advance(quarry->Position());
    }
  }
  return Living(kind).empty();
}

bool RopePlayer::GoTo(Vec2 point, float radius, double seconds) {
  const double end = now + seconds;
  while (glm::distance(HeroAt(), point) > radius) {
    if (Hero().IsDie() || now >= end) {
      return false;
    }
    Advance(point);
  }
  return true;
}

void RopePlayer::SwingAtRandom(RandomStream& random, double seconds) {
  // The time is checked between swings, so the last one may run past the end.
  for (const double end = now + seconds; now < end;) {
    const Vec2 direction = random.InsideUnitCircle();
    Pull(direction, random.Range(0.02f, 2.5f));
    for (int frames = random.Range(0, 30); frames > 0; --frames) {
      RunFrame();
    }
  }
}

void RopePlayer::Pull(Vec2 direction, float seconds, const std::function<bool()>& isDone) {
  const Camera& camera = *Camera::Main();
  const Vec2 point = camera.WorldToScreenPoint({HeroAt() + Normalized(direction), 0});
  // No shot is possible with the touch point off the screen or during an attack. One frame still
  // has to pass, or the callers' loops would spin with the clock standing still.
  if (!camera.PixelRect().Contains(point) || Hero().object().Get<PlayerSpider>()->IsAttacking()) {
    RunFrame();
    return;
  }
  driver.Down(FlipY(point));
  FinishFrame();
  // Without `isDone` the time alone ends the pull.
  for (const double end = now + seconds; now < end && !(isDone && isDone());) {
    RunFrame();
  }
  driver.Up();
  FinishFrame();
}

void RopePlayer::Advance(Vec2 goal) {
  const Vec2 from = HeroAt();
  const Vec2 corner = ways.NextCorner(from, goal);
  const Vec2 way = Normalized(corner - from);
  // It aims a little high, and against its drift.
  const Vec2 velocity = Hero().rb->Velocity();
  // The part of the velocity across the way. With way (1, 0) and velocity (3, 2) it is (0, 2), and
  // the aim becomes (1, 0.15 - 0.16) = (1, -0.01).
  const Vec2 drift = velocity - way * glm::dot(velocity, way);
  const Vec2 aim = way + Vec2(0, 0.15f) - 0.08f * drift;
  if (const auto body = BodyInLine(aim); body && body->heroSpiderType == HeroSpiderType::Box &&
                                         glm::distance(Vec2(body->Position()), from) < 2) {
    // A box that lies on the hero would catch every such shot. Any other shakes it off.
    Pull(fumbles.InsideUnitCircle(), 0.5f);
  } else {
    // Measured along the way, so it also lets go once the hero has flown past the corner, where
    // the value is negative.
    Pull(aim, 0.5f, [&] { return glm::dot(corner - HeroAt(), way) < 0.2f; });
  }
}

void RopePlayer::FinishFrame() {
  now += 1.0 / Driver::kFramesPerSecond;
  CallIfSet(afterFrame);
}

void RopePlayer::RunFrame() {
  driver.Step();
  FinishFrame();
}

}  // namespace playtest
