/*
 * Removes objects after a delay; the pooled kind starts its timer at activation, since one object
 * is used many times.
 */
#include "actors/bullets/DelayDespawn.h"

#include "engine/core/Pools.h"

namespace Tarvic::Framework {

void DelayDespawn::OnActivate() {
  Delay(duration, [this] { Pools::Despawn(poolKey, object()); });
}

void DelayDestroy::OnFirstFrame() {
  Delay(duration, [this] { Destroy(object()); });
}

}  // namespace Tarvic::Framework
