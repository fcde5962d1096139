#pragma once

#include <concepts>

#include "engine/core/System.h"
#include "framework/events/BaseEvent.h"

namespace Tarvic::Framework {

/// The event hub: one shared object for each event class, kept for the whole run.
class Server {
public:
  template <std::derived_from<IBaseEvent> T>
  static T& Get() {
    return engine::Use<T>();
  }

  /// Whether the event object exists yet, with or without handlers.
  template <std::derived_from<IBaseEvent> T>
  static bool HadListener() {
    return engine::FindService<T>() != nullptr;
  }
};

}  // namespace Tarvic::Framework
