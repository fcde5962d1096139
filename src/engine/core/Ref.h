#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace engine {

/// Names one object for as long as the process runs: a slot's generation moves on when its object dies.
class Handle {
public:
  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Handle&) const = default;

private:
  friend class Object;

  static std::vector<uint32_t> generations;

  uint32_t slot = 0;
  uint32_t generation = 0;
};

/// The base of everything that a `Ref` can point at. Main thread only.
class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return self; }
  /// False once destroyed. The memory of scene objects and components stays valid to the end of the frame.
  bool IsAlive() const { return self.IsAlive(); }

protected:
  /// Makes every reference to this object read as absent.
  void Retire();

private:
  Handle self;
};

/// Thrown on using an empty or dead `Ref`.
class DeadReference : public std::logic_error {
public:
  explicit DeadReference(const std::type_info& pointerType);
};

/// A reference that tests false once its object is destroyed, and throws if it is used then.
/// `T` is an `Object`, or an interface that an `Object` implements.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object, Handle handle) : pointer(object), target(handle) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : pointer(object), target(HandleOf(object)) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : pointer(other.Get()), target(other.handle()) {}

  /// Null when empty or dead. Do not keep the pointer beyond the frame.
  T* Get() const { return target.IsAlive() ? pointer : nullptr; }
  explicit operator bool() const { return target.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!target.IsAlive()) {
      throw DeadReference(typeid(T*));
    }
    return pointer;
  }

  /// The same object as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    U* converted = dynamic_cast<U*>(Get());
    return converted ? Ref<U>(converted, target) : Ref<U>();
  }

  Handle handle() const { return target; }

  /// Dead references equal empty ones.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
  template <class U>
  static Handle HandleOf(const U* object) {
    if (object == nullptr) {
      return {};
    }
    if constexpr (std::derived_from<U, Object>) {
      return static_cast<const Object*>(object)->handle();
    } else {
      return dynamic_cast<const Object&>(*object).handle();
    }
  }

  T* pointer = nullptr;
  Handle target;
};

}  // namespace engine
