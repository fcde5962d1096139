#pragma once

#include "actors/Actor.h"
#include "actors/BaseComponent.h"

namespace engine {
class Collider;
}

namespace Tarvic::Framework {

/// Orders colliders by their distance from a transform.
struct DistanceComparer {
  /// Below 0 when `x` is the nearer, 0 when they are equally far.
  int Compare(const Collider& x, const Collider& y) const;

  Ref<Transform> compareTransform;
};

/// Holds an actor's target, which is handed in through `OnSetTarget` or found among the colliders around.
class BaseFinderComponent : public BaseComponent, public IFinderComponent {
public:
  void StoreTarget(Ref<Framework::Actor> value) override { target = value; }
  Ref<Framework::Actor> Target() const override { return target; }
  void SetRadius(float value) override { radius = value; }
  float Radius() const override { return radius; }
  void SetAutoFindTarget(bool value) override { autoFindTarget = value; }
  bool AutoFindTarget() const override { return autoFindTarget; }
  void SetLayerMask(engine::LayerMask value) { layer = value; }
  engine::LayerMask LayerMask() const { return layer; }

  void AwakeComponent(IActor& owner) override;
  /// Takes the target, watches for its death, and raises `OnTargetChanged` even if nothing changes.
  void SetTarget(Ref<Framework::Actor> value);
  /// Takes the actor of the nearest collider with the tag, its own included. Finding none changes nothing.
  virtual void OnFindTarget(bool force);

  bool removeTargetWhenKilled = false;  ///< Without raising `OnTargetChanged`.
  float radius = 0;
  engine::LayerMask layer = kAllLayers;
  std::string tag;
  bool autoFindTarget = false;
  int maxUpdateFindTarget = 0;  ///< Searches come this many frames apart, plus two.
  bool drawGizmos = false;

protected:
  void Subscribe(ActorAction& events);
  void Unsubscribe(ActorAction& events);
  /// Counts one frame down, or answers true when the count has run out.
  bool CountDown();
  /// Searches and restarts the count once it has run out.
  void SearchWhenDue();

  Ref<Framework::Actor> target;

private:
  void OnTargetDie(IActor& dying);

  int countUpdateFindTarget = 0;
};

}  // namespace Tarvic::Framework
