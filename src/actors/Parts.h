#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

// What the two hubs, `Actor` and `Bullet`, have in common.

/// The object's first `Part`, or else a new `NullPart` on it.
template <class Part, class NullPart>
Ref<Part> FindOrAddPart(SceneObject& host) {
  const Ref<Part> found = host.Get<Part>();
  return found ? found : Ref<Part>(host.Add<NullPart>());
}

/// Passes a moment on to those of the parts that still exist.
template <class Part, class Moment, class... Args>
void ForwardMoment(const std::vector<Ref<Part>>& parts, Moment moment, Args&&... args) {
  for (const Ref<Part>& part : parts) {
    if (part) {
      (part.Get()->*moment)(args...);
    }
  }
}

/// How a null part answers what only a real one can do.
[[noreturn]] inline void NotImplemented(const Component& nullPart) {
  throw std::logic_error(
      fmt::format("Not implemented by the {} of {}", ShortName(typeid(nullPart)), nullPart.object().Name()));
}

}  // namespace Tarvic::Framework
