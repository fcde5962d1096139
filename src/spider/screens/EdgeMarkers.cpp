/*
 * Keeps a marker at the edge of the track for a body that is out of the picture. The initial
 * progress event binds the markers to the bodies; after that they are followed in each late frame,
 * in list order, and read position, health and death from the body themselves. A marker first
 * fades in or out and, while it is visible, is placed where the line from hero to body leaves the
 * track, then moved back along that line if an earlier marker holds the spot.
 */
#include "spider/screens/EdgeMarkers.h"

#include "engine/camera/Damping.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/GameEvents.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/HeroBaseSpider.h"

namespace {

constexpr float kFadeSeconds = 0.15f;
// A marker shrinks between these distances from the hero, so that the nearest body stands out.
constexpr float kNear = 9;
constexpr float kFar = 26;
constexpr float kFarScale = 0.72f;
// In units of the canvas.
constexpr float kSpacing = 64;
constexpr float kQueueStep = 104;

Vec2 Project(const HeroBaseSpider& body, const RectTransform& onto) {
  return onto.ScreenToLocal(Camera::Main()->WorldToScreenPoint(body.Position())).value_or(Vec2(0));
}

/// Where the line from a point within `area` to one outside leaves it.
Vec2 Exit(const Rect& area, Vec2 from, Vec2 to) {
  // The axis that is left first decides. For an area from (0, 0) to (100, 100), a line from (50,
  // 50) to (250, 150) has shares of 0.25 and 0.5, so it leaves at (100, 75). An axis on which `to`
  // is inside is skipped, which also avoids a division by zero, as `from` is inside on both.
  const Vec2 nearest = glm::clamp(to, area.Min(), area.Max());
  float share = 1;
  for (const int axis : {0, 1}) {
    if (nearest[axis] != to[axis]) {
      share = std::min(share, (nearest[axis] - from[axis]) / (to[axis] - from[axis]));
    }
  }
  return Lerp(from, to, share);
}

}  // namespace

void EdgeMarker::Init(HeroBaseSpider& target, RectTransform& within, RectTransform& seenIn) {
  body = target;
  track = within;
  picture = seenIn;
  look->alpha = 0;
  enemyFace->SetActive(target.heroSpiderType == HeroSpiderType::Enemy);
  allyFace->SetActive(target.heroSpiderType == HeroSpiderType::Ally);
}

void EdgeMarker::Follow(std::span<const Ref<EdgeMarker>> ahead) {
  look->alpha = Clamp01(look->alpha + (IsWanted() ? 1 : -1) * Time::RealDelta() / kFadeSeconds);
  // A marker whose body is gone fades out where it last stood.
  if (body && look->alpha > 0) {
    Place(ahead);
    allyHealth->fillAmount = body->HealthComponent().Percent();
    cry->SetActive(allyHealth->fillAmount < 1);
  }
}

bool EdgeMarker::IsWanted() const {
  return body && !body->IsDie() && !picture->LocalRect().Contains(Project(*body, *picture));
}

void EdgeMarker::Place(std::span<const Ref<EdgeMarker>> ahead) {
  const HeroBaseSpider& hero = *GameMode_Spider::Instance()->player;
  const Rect& area = track->LocalRect();
  // `Exit` needs a start within the area, and the hero may be outside it.
  const Vec2 from = glm::clamp(Project(hero, *track), area.Min(), area.Max());
  const Vec2 to = Project(*body, *track);
  // At a distance of 17.5 this is 8.5 / 17 = 0.5, which gives a scale of 0.86.
  const float farness = Clamp01((glm::distance(hero.Position(), body->Position()) - kNear) / (kFar - kNear));
  const Vec2 edge = Exit(area, from, to);
  const Vec2 back = Normalized(from - to);
  const auto isInTheWay = [this](const Ref<EdgeMarker>& other) {
    return other->look->alpha > 0 && glm::distance(other->slot, slot) < kSpacing;
  };
  slot = edge;
  // A step away from one marker can land on another, so the whole of `ahead` is tested again each
  // time. The cap on the steps ends the loop even if no step gets clear.
  for (size_t i = 0; i < ahead.size() && std::ranges::any_of(ahead, isInTheWay); ++i) {
    slot += back * kQueueStep;
  }
  // The distance from the edge is smoothed, not the position, so the marker keeps up with a moving
  // edge while it glides in the queue.
  setBack = Lerp(setBack, glm::distance(edge, slot), CatchUp(kFadeSeconds));
  transform().SetLocalPosition({edge + back * setBack, 0});
  transform().SetLocalScale(Lerp(1.f, kFarScale, farness));
  pointer->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(to.y - from.y, to.x - from.x))});
}

void EdgeMarkers::OnActivate() {
  Server::Get<OnUpdateProgressSpider>().AddListener(this, &EdgeMarkers::OnUpdateProgress);
}

void EdgeMarkers::OnDeactivate() {
  Server::Get<OnUpdateProgressSpider>().RemoveListener(this, &EdgeMarkers::OnUpdateProgress);
}

void EdgeMarkers::OnLateFrame() {
  for (size_t i = 0; i < markers.size(); ++i) {
    // Passing the earlier markers alone means that their slots are already this frame's, and that
    // no two markers give way to each other.
    markers[i]->Follow(std::span(markers).first(i));
  }
}

void EdgeMarkers::OnUpdateProgress(const std::vector<Ref<HeroBaseSpider>>& bodies, bool isInit) {
  if (isInit) {
    GrowCells(markers, bodies.size(), markerTemplate, track->transform());
    ShowCells(markers, bodies.size(),
              [&](EdgeMarker& marker, int index) { marker.Init(*bodies[index], *track, *picture); });
  }
}
