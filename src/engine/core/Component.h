#pragma once

#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;

/// A piece of a scene object. Made only by `SceneObject::Add`; `object()` already works in the constructor.
class Component : public Object {
public:
  Component();

  SceneObject& object() const { return *host; }
  Transform& transform() const;

  /// Wraps a callback that may outlive this component, so that it then does nothing.
  template <class Work>
  auto WhileAlive(Work work) const {
    return [alive = handle(), work = std::move(work)](auto&&... args) {
      if (alive.IsAlive()) {
        work(std::forward<decltype(args)>(args)...);
      }
    };
  }

protected:
  /// The object was moved under another parent. Called whether or not the object is active.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}
  /// A child was added, removed, reordered or switched on or off. Note it; do not change the hierarchy here.
  virtual void OnChildrenChanged() {}

private:
  friend class SceneObject;
  friend class World;

  /// The object that the component now being constructed belongs to.
  static inline SceneObject* nextHost = nullptr;

  SceneObject* host;
};

}  // namespace engine
