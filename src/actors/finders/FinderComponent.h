#pragma once

#include "actors/finders/BaseFinderComponent.h"

namespace Tarvic::Framework {

/// Searches only while it has no target, and keeps the one it has.
class FinderComponent : public BaseFinderComponent {
public:
  void AwakeComponent(IActor& owner) override;
  void OnFindTarget(bool force) override;
  /// Drops a target that is beyond the radius.
  void ChangeTargetWhenTooFar();

  bool changeTargetWhenTooFar = false;

private:
  void OnFrame() override;
  void OnDestroy() override;
};

}  // namespace Tarvic::Framework
