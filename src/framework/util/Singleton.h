#pragma once

#include "engine/core/TypeName.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// A behaviour of which a scene has one. `T` is the derived class, whose `OnCreate` calls this one first.
template <class T>
class SingletonNormal : public Behaviour {
public:
  /// Absent when the scene has no active one.
  static Ref<T> Instance() {
    if (!instance) {
      instance = SceneObject::Find<T>();
    }
    return instance;
  }

protected:
  bool WakesFirst() const override { return true; }

  /// A second one destroys its object; the rest of its own `OnCreate` still runs.
  void OnCreate() override {
    if (instance && instance.Get() != this) {
      Destroy(object());
    } else {
      instance = static_cast<T*>(this);
    }
  }

private:
  static inline Ref<T> instance;
};

/// A behaviour of which the whole run has one, kept across scenes. `T` is the derived class, whose `OnCreate`
/// calls this one first.
template <class T>
class SingletonDontDestroy : public Behaviour {
public:
  /// Made now if none has woken yet.
  static T& Instance() {
    return instance ? *instance : SceneObject::Create(TypeName<T>() + "_Singleton").template Add<T>();
  }

  /// The instance, without bringing it into being.
  static Ref<T> Existing() { return instance; }

protected:
  bool WakesFirst() const override { return true; }

  /// A second one destroys its object; the rest of its own `OnCreate` still runs.
  void OnCreate() override {
    if (instance) {
      Destroy(object());
    } else {
      instance = static_cast<T*>(this);
      object().KeepAcrossScenes();
    }
  }

private:
  static inline Ref<T> instance;
};

}  // namespace Tarvic::Framework
