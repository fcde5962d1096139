#pragma once

#include "engine/core/HandlerChain.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace platform {

struct HouseAdvert;

/// A full-screen advert. Like the banner it lies over everything else and outlives scenes.
struct CardView {
  static CardView Build(const HouseAdvert& advert, bool isRewarded, engine::Callback onClose);

  /// Shows the card as it is after `age` seconds. It can be closed once `progress` is 1.
  void Pose(float age, float progress) const;

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::SceneObject> picture;
  engine::Ref<engine::SceneObject> closeButton;
  engine::Ref<engine::Image> bar;      ///< Rewarded cards only.
  engine::Ref<engine::Label> caption;  ///< Rewarded cards only.
};

/// A strip along the bottom of the screen, 150 reference pixels high.
engine::SceneObject& BuildBanner(const HouseAdvert& advert, engine::Color background);

}  // namespace platform
