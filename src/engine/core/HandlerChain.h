#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

using Callback = std::function<void()>;

/// Calls a callback if there is one. It is copied first, so it may replace or clear itself.
template <class... Params, class... Args>
void CallIfSet(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) {
    callback(std::forward<Args>(args)...);
  }
}

/// A callable with an identity. Two made from the same target and method are equal; one made from a lambda
/// equals only its own copies. A handler whose target is a destroyed `Object` does nothing.
template <class... Args>
class Handler {
public:
  template <class T, class Owner, class Result, class... Params>
  Handler(T* object, Result (Owner::*method)(Params...)) : target(static_cast<Owner*>(object)) {
    static_assert(sizeof(method) <= sizeof(methodBytes));
    std::memcpy(methodBytes.data(), &method, sizeof(method));
    if constexpr (std::derived_from<T, Object>) {
      call = std::make_shared<Function>([ref = Ref<T>(object), method](Args... args) {
        if (ref) {
          (ref.Get()->*method)(args...);
        }
      });
    } else {
      call = std::make_shared<Function>([object, method](Args... args) { (object->*method)(args...); });
    }
  }

  template <std::invocable<Args...> Lambda>
  requires(!std::same_as<Lambda, Handler>) Handler(Lambda lambda)
      : call(std::make_shared<Function>(std::move(lambda))), target(call.get()) {}

  void operator()(Args... args) const { (*call)(args...); }
  bool operator==(const Handler& other) const {
    return target == other.target && methodBytes == other.methodBytes;
  }

private:
  using Function = std::function<void(Args...)>;

  std::shared_ptr<const Function> call;
  const void* target = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> methodBytes{};
};

/// Handlers called in the order they were added: `chain.Add(this, &Door::Open)`, later `chain()`.
/// A call runs the chain as it stood when the call began. A handler that throws stops the rest.
template <class... Args>
class HandlerChain {
public:
  /// Added twice, a handler is called twice.
  void Add(Handler<Args...> handler) { Edit().push_back(std::move(handler)); }

  /// Removes the last equal handler, if there is one.
  void Remove(const Handler<Args...>& handler) {
    List& list = Edit();
    if (const auto last = std::find(list.rbegin(), list.rend(), handler); last != list.rend()) {
      list.erase(std::next(last).base());
    }
  }

  template <class T, class Method>
  void Add(T* target, Method method) {
    Add({target, method});
  }
  template <class T, class Method>
  void Remove(T* target, Method method) {
    Remove({target, method});
  }

  void Clear() { handlers.reset(); }
  bool IsEmpty() const { return !handlers || handlers->empty(); }

  void operator()(Args... args) const {
    if (const std::shared_ptr<const List> running = handlers) {
      for (const Handler<Args...>& handler : *running) {
        handler(args...);
      }
    }
  }

private:
  using List = std::vector<Handler<Args...>>;

  /// Copies the list only while a call is walking it.
  List& Edit() {
    if (handlers.use_count() != 1) {
      handlers = handlers ? std::make_shared<List>(*handlers) : std::make_shared<List>();
    }
    return *handlers;
  }

  std::shared_ptr<List> handlers;
};

}  // namespace engine
