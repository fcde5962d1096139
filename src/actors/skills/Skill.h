#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// A cool-down timer, in seconds.
class ISkill {
public:
  virtual ~ISkill() = default;

  virtual bool IsBusy() const = 0;
  virtual void SetCurrentTimeCoolDown(float value) = 0;
  virtual float CurrentTimeCoolDown() const = 0;
  virtual void SetMaxTimeCoolDown(float value) = 0;
  virtual float MaxTimeCoolDown() const = 0;
  /// Raised with the time left on every tick; on the last, after `OnCoolDownComplete`.
  virtual HandlerChain<float>& OnCoolDown() = 0;
  virtual HandlerChain<>& OnCoolDownComplete() = 0;
  virtual void UpdateTimeCoolDown(float deltaTime) = 0;
  /// Starts the countdown again from its full time.
  virtual void CastSkill() = 0;
};

/// Busy from the start.
class Skill : public ISkill {
public:
  Skill(float currentTimeCoolDown, float maxTimeCoolDown)
      : currentTimeCoolDown(currentTimeCoolDown), maxTimeCoolDown(maxTimeCoolDown) {}

  bool IsBusy() const override { return isBusy; }
  void SetCurrentTimeCoolDown(float value) override { currentTimeCoolDown = value; }
  float CurrentTimeCoolDown() const override { return currentTimeCoolDown; }
  void SetMaxTimeCoolDown(float value) override { maxTimeCoolDown = value; }
  float MaxTimeCoolDown() const override { return maxTimeCoolDown; }
  HandlerChain<float>& OnCoolDown() override { return onCoolDown; }
  HandlerChain<>& OnCoolDownComplete() override { return onCoolDownComplete; }
  void UpdateTimeCoolDown(float deltaTime) override;
  void CastSkill() override;

private:
  bool isBusy = true;
  float currentTimeCoolDown;
  float maxTimeCoolDown;
  HandlerChain<float> onCoolDown;
  HandlerChain<> onCoolDownComplete;
};

}  // namespace Tarvic::Framework
