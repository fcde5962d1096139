#pragma once

#include "actors/BaseComponent.h"
#include "actors/states/Brain.h"

namespace Tarvic::Framework {

/// Hands a brain's states to the state part before the first frame. Unlocked, it also asks in every frame for
/// each state whose conditions hold, so that the last of them wins.
class BrainComponent : public BaseComponent, public IBrainComponent {
public:
  bool IsLocked() const { return _isLocked; }
  void Lock(bool isLocked) { _isLocked = isLocked; }
  void AwakeComponent(IActor& owner) override;

  std::shared_ptr<Brain> _brain = std::make_shared<Brain>();

private:
  void OnFirstFrame() override;
  void OnFrame() override;

  bool _isLocked = true;
};

}  // namespace Tarvic::Framework
