#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Returns its object to a pool, `duration` scaled seconds after each activation.
class DelayDespawn : public Behaviour {
public:
  std::string poolKey;
  float duration = 2;

private:
  void OnActivate() override;
};

/// Destroys its object, `duration` scaled seconds after its first frame.
class DelayDestroy : public Behaviour {
public:
  float duration = 2;

private:
  void OnFirstFrame() override;
};

}  // namespace Tarvic::Framework
