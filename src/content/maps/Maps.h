#pragma once

#include "content/maps/MapPlans.h"
#include "engine/core/Template.h"

namespace engine {
class VirtualCamera;
}

namespace content::maps {

// Each template has a `MapSpider` on its root. Building it fits `view` to the map.

/// `number` is 1 to 3.
engine::Template TutorialMap(int number, engine::Ref<engine::VirtualCamera> view);
std::vector<engine::Template> FullMaps(engine::Ref<engine::VirtualCamera> view);

}  // namespace content::maps
