/*
 * Takes the owner from `nextHost` and clears it, so that each component needs it set anew.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Component::Component() : host(std::exchange(nextHost, nullptr)) {
  if (host == nullptr) {
    throw std::logic_error("A component can only be made by SceneObject::Add");
  }
}

Transform& Component::transform() const {
  return host->transform();
}

}  // namespace engine
