/*
 * Steers the cameras by what happens in the level. One part shifts a view along a body's velocity,
 * one adds the hero to the shot of an enemy without health, and one frames the map until the level
 * has started. For that last picture ClearBand finds the free part of the screen, the distance
 * follows from it, and Across picks the sideways place.
 */
#include "spider/figures/CameraHelpers.h"

#include "engine/camera/Damping.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/HeroBaseSpider.h"
#include "spider/hazards/Traps.h"

void LookAhead::OnLateFrame() {
  view->followOffset = Lerp(view->followOffset, ClampLength(rb->Velocity() * seconds, reach), CatchUp(lag));
}

void KnockOutShot::OnActivate() {
  // Drops the hero added by an earlier activation, so that he is not in the group twice.
  group->members.resize(1);
  const Ref<GameMode_Spider> level = GameMode_Spider::Instance();
  if (level && enemy->HealthComponent().CurrentHealth() <= 0) {
    group->members.push_back({level->player->transform(), 1, group->members.front().radius});
  }
}

// Pixels count upwards. On a screen 1000 high, covers over 0 to 200 and 850 to 1000 leave the band
// 200 to 850.
std::pair<float, float> OpeningShot::ClearBand() const {
  const float height = Screen::Size().y;
  float bottom = 0;
  float top = height;
  for (const Ref<RectTransform>& cover : covers) {
    const Rect rect = cover ? cover->ScreenRect() : Rect();
    if (rect.IsEmpty()) {
      continue;
    }
    if (rect.Centre().y < height / 2) {
      bottom = std::max(bottom, rect.Max().y);
    } else {
      top = std::min(top, rect.y);
    }
  }
  return {bottom, top};
}

void OpeningShot::OnLateFrame() {
  const Ref<GameMode_Spider> level = GameMode_Spider::Instance();
  const bool isOpening = level && !level->HasStarted() && !area.IsEmpty();
  if (view->object().IsActiveSelf() != isOpening) {
    view->object().SetActive(isOpening);
  }
  const Ref<Camera> camera = Camera::Main();
  if (!isOpening || !camera) {
    return;
  }

  const auto [bottom, top] = ClearBand();
  const float screenHeight = Screen::Size().y;
  // The floor of a quarter keeps the division below sound when covers meet or overlap.
  const float clearShare = std::max(top - bottom, screenHeight / 4) / screenHeight;
  const float halfHeight = camera->HalfHeightAt(1);
  const float halfWidth = halfHeight * camera->Aspect();
  const float distance =
      std::max(area.height / (2 * halfHeight * clearShare), std::min(area.width, widest) / (2 * halfWidth));
  const float pictureHeight = 2 * halfHeight * distance;
  const float pictureWidth = 2 * halfWidth * distance;

  // The clear band's middle is on the area's, and the picture keeps within the area's width when it can.
  const float bandMiddle = (bottom + top) / 2 / screenHeight - 0.5f;
  // A picture wider than the area has no play, which pins it to the area's middle.
  const float play = std::max(area.width - pictureWidth, 0.f) / 2;
  const float x = Across(area.Centre().x - play, area.Centre().x + play, pictureWidth / 2);
  const float y = area.Centre().y - bandMiddle * pictureHeight;
  view->transform().SetPosition({x, y, -distance});
}

float OpeningShot::Across(float low, float high, float halfWidth) const {
  // About as wide as a figure or a prop.
  constexpr float kReach = 1;
  constexpr float kStep = 0.1f;
  std::vector<float> sights;
  if (map) {
    const auto add = [&](const auto& found) {
      for (const auto& sight : found) {
        sights.push_back(sight->transform().Position().x);
      }
    };
    add(map->GetAllInChildren<HeroBaseSpider>());
    add(map->GetAllInChildren<BoomSpider>());
    add(map->GetAllInChildren<SawSpider>());
  }

  // Round the hero, whom it keeps wholly in view, and cutting as few of them as it can.
  const float heroX = hero->Position().x;
  const float nearest = std::clamp(heroX, low, high);
  float best = nearest;
  float bestCost = INFINITY;
  // The extra half step lets rounding errors not lose the last place.
  for (float x = low; x <= high + kStep / 2; x += kStep) {
    if (std::abs(heroX - x) > halfWidth - kReach && x != nearest) {
      continue;
    }
    const float cut = float(std::ranges::count_if(
        sights, [&](float at) { return std::abs(std::abs(at - x) - halfWidth) < kReach; }));
    // Hero and picture stay close enough that the shift costs less than one cut sight. It
    // therefore decides between places that cut equally many: with a half width of 5, a shift of 2
    // costs 0.1.
    const float cost = cut + std::abs(x - nearest) / (4 * halfWidth);
    if (cost < bestCost) {
      best = x;
      bestCost = cost;
    }
  }
  return best;
}
