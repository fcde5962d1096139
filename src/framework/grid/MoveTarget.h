#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Jumps to the collider that the first finger touches: a target for trying out path finding.
class MoveTarget : public Behaviour {
public:
  LayerMask hitLayers = 0;

private:
  void OnFrame() override;
};

}  // namespace Tarvic::Framework
