#pragma once

#include <span>
#include <vector>

#include "framework/ui/BaseItem.h"

namespace engine {
class AlphaGroup;
class Image;
class RectTransform;
}  // namespace engine

class HeroBaseSpider;

/// Points from the edge of the picture at one enemy or ally that is outside it. It lies on the line from the
/// hero, so a rope shot at the marker is shot at the body.
class EdgeMarker : public BaseItem {
public:
  /// The marker's middle stays within `track`, its parent, and it shows while the body is outside `picture`.
  void Init(HeroBaseSpider& body, RectTransform& track, RectTransform& picture);
  /// Once in each frame. It queues up behind any of `ahead` that is in its way.
  void Follow(std::span<const Ref<EdgeMarker>> ahead);

  Ref<AlphaGroup> look;
  Ref<Transform> pointer;  ///< Points right until it is turned.
  Ref<SceneObject> enemyFace;
  Ref<SceneObject> allyFace;
  Ref<Image> allyHealth;
  Ref<SceneObject> cry;  ///< Shown for an ally that has been hurt.

private:
  bool IsWanted() const;
  void Place(std::span<const Ref<EdgeMarker>> ahead);

  Ref<HeroBaseSpider> body;
  Ref<RectTransform> track;
  Ref<RectTransform> picture;
  Vec2 slot{0};       ///< Its place in the queue.
  float setBack = 0;  ///< From the edge; it glides towards the slot.
};

/// Gives each of a level's enemies and allies an `EdgeMarker`.
class EdgeMarkers : public Behaviour {
public:
  Template markerTemplate;
  Ref<RectTransform> track;
  Ref<RectTransform> picture;  ///< The part of the screen in which a body counts as seen.

private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;

  void OnUpdateProgress(const std::vector<Ref<HeroBaseSpider>>& bodies, bool isInit);

  std::vector<Ref<EdgeMarker>> markers;
};
