#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Marks an object as a piece of equipment.
class ItemEquipment : public Behaviour {
public:
  Ref<SceneObject> equipmentReferent;
};

}  // namespace Tarvic::Framework
