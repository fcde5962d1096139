#pragma once

#include "engine/core/HandlerChain.h"

namespace Tarvic::Framework {

/// Marks the classes that `Server` hands out.
struct IBaseEvent {};

/// A game event with the given values. Listeners add themselves when activated and remove themselves when
/// deactivated: `Server::Get<OnGoldChanged>().AddListener(this, &Counter::Show)`.
template <class... Args>
class BaseEvent : public IBaseEvent {
public:
  void AddListener(engine::Handler<Args...> handler) { _callback.Add(std::move(handler)); }
  void RemoveListener(const engine::Handler<Args...>& handler) { _callback.Remove(handler); }

  template <class T, class Method>
  void AddListener(T* target, Method method) {
    _callback.Add(target, method);
  }
  template <class T, class Method>
  void RemoveListener(T* target, Method method) {
    _callback.Remove(target, method);
  }

  void Dispatch(Args... values) const { _callback(values...); }

  engine::HandlerChain<Args...> _callback;
};

}  // namespace Tarvic::Framework
