#pragma once

#include "engine/core/Component.h"
#include "engine/core/MainThread.h"

/// Wraps a callback for a service that may answer on any thread. `work` runs later on the main thread, and
/// only if `owner` is still alive then.
template <class Work>
auto OnMainThread(const engine::Component& owner, Work work) {
  return [guarded = owner.WhileAlive(std::move(work))](auto... args) {
    engine::MainThread::Post([guarded, args...] { guarded(args...); });
  };
}

/// The same for a method of `owner`.
template <class Owner, class... Params>
auto OnMainThread(Owner* owner, void (Owner::*method)(Params...)) {
  return OnMainThread(*owner, std::bind_front(method, owner));
}
