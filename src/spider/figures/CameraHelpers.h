#pragma once

#include "framework/Prelude.h"

namespace engine {
class RectTransform;
class RigidBody;
class TargetGroup;
class VirtualCamera;
}  // namespace engine

class HeroBaseSpider;

/// Shifts a camera's picture to where a body is heading.
class LookAhead : public Behaviour {
public:
  Ref<VirtualCamera> view;
  Ref<RigidBody> rb;
  float seconds = 0.4f;  ///< Of flight at the present velocity.
  float reach = 4;       ///< The largest shift.
  float lag = 0.35f;     ///< Real seconds; it smooths out bumps.

private:
  void OnLateFrame() override;
};

/// Takes the hero into the close-up of a beaten enemy, since the player goes on swinging meanwhile.
class KnockOutShot : public Behaviour {
public:
  Ref<HeroBaseSpider> enemy;
  Ref<TargetGroup> group;  ///< Its first member is the enemy.

private:
  void OnActivate() override;
};

/// Until the fight starts, shows the whole height of the map between what the interface covers at the top
/// and at the bottom of the screen, so that nothing of the level lies under the upgrades or the title.
/// A map too wide to be shown whole is cut by the sides of the screen, near the hero.
class OpeningShot : public Behaviour {
public:
  Ref<VirtualCamera> view;  ///< Its own, switched on only until the fight starts.
  Ref<Transform> hero;
  Rect area;          ///< Of the world, set by the map.
  float widest = 22;  ///< The widest picture, in world units, that it backs off to for the sake of the width.
  /// Also set by the map. Where the picture is cut by the sides of the screen, it keeps clear of what this
  /// holds as far as it can.
  Ref<SceneObject> map;
  /// What the interface lays over the picture. Each counts while it is shown, towards the edge nearer to it.
  std::vector<Ref<RectTransform>> covers;

  /// The screen's pixels, from the bottom, that are clear of the covers.
  std::pair<float, float> ClearBand() const;

private:
  void OnLateFrame() override;
  /// The middle of a picture of that width, between those bounds.
  float Across(float low, float high, float halfWidth) const;
};
