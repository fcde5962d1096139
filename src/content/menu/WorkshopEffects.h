#pragma once

#include "engine/ui/Builder.h"
#include "framework/Prelude.h"

/// Particle effects inside the interface. Each answers the object of its top system, a point in the middle of
/// `parent`; playing that system plays all the layers.
namespace content {

/// Sparks that spiral into a swelling light, for 1.2 s.
Builder MergeSwirl(Builder parent);
/// The flash that ends a merge.
Builder MergeBurst(Builder parent);
/// Puffs that roll out sideways from under a model's feet.
Builder LandingSmoke(Builder parent);

}  // namespace content
