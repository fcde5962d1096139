#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

/// A part of the engine, or a service, that takes part in every frame. The hooks are listed in frame order.
/// Systems run in the order in which they came into being.
class System {
public:
  virtual ~System() = default;

  /// Before input, with the frame's length in real seconds. Also while the game is paused or covered.
  virtual void BeginFrame(float /*realDelta*/) {}
  /// Once for each due physics step, after the behaviours' `OnStep`.
  virtual void Step() {}
  /// After the frame's steps, however few, and before the behaviours' `OnFrame`.
  virtual void AfterSteps() {}
  /// After routines and tweens, before the behaviours' `OnLateFrame`.
  virtual void Animate() {}
  virtual void UpdateCameras() {}
  /// Last before drawing. Also in frames that are not drawn, and while the game is covered.
  virtual void Layout() {}
  /// Only in frames that are drawn, with a GL context current. It must not change what the game sees.
  virtual void Draw() {}
};

namespace detail {

/// Takes `value` into the engine's keeping; `*slot` is cleared when the engine ends.
void Keep(std::shared_ptr<void> value, System* system, void** slot);
[[noreturn]] void ThrowMissingService(const std::type_info& type);

template <class T>
inline void* instanceOf = nullptr;

}  // namespace detail

/// Makes a `T` that lives as long as the engine and answers `Service<Interface>()` from now on.
/// A `T` that is a `System` joins the frame.
template <class Interface, class T = Interface, class... Args>
T& Provide(Args&&... args) {
  const auto value = std::make_shared<T>(std::forward<Args>(args)...);
  System* system = nullptr;
  if constexpr (std::derived_from<T, System>) {
    system = value.get();
  }
  detail::Keep(value, system, &detail::instanceOf<Interface>);
  detail::instanceOf<Interface> = static_cast<Interface*>(value.get());
  return *value;
}

/// What was provided or used as `T`, or null.
template <class T>
T* FindService() {
  return static_cast<T*>(detail::instanceOf<T>);
}

/// What was provided as `Interface`. Throws when nothing was.
template <class Interface>
Interface& Service() {
  if (Interface* service = FindService<Interface>()) {
    return *service;
  }
  detail::ThrowMissingService(typeid(Interface));
}

/// The running engine's one `T`, made on first use. It takes the place of a mutable static: when the engine
/// ends these are destroyed, after all scene objects and newest first, so that two runs share nothing.
template <class T>
T& Use() {
  T* existing = FindService<T>();
  return existing ? *existing : Provide<T>();
}

}  // namespace engine
