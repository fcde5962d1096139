#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

class Behaviour;

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
  return LayerMask{1} << layer;
}

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of the scene: a transform and the components added to it. The scene owns it.
class SceneObject final : public Object {
public:
  /// A new active object at its parent's origin, last among its siblings and on its parent's layer.
  static SceneObject& Create(std::string name, Ref<Transform> parent = {});
  /// The first active `T` of all objects, in hierarchy order.
  template <class T>
  static Ref<T> Find(Inactive inactive = Inactive::Skip);
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip);
  static const std::vector<Transform*>& Roots();

  Transform& transform() const { return *pose; }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string_view value) { tag = value; }
  bool HasTag(std::string_view value) const { return tag == value; }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  /// This object's own switch.
  bool IsActiveSelf() const { return isActiveSelf; }
  /// Switched on, like all its ancestors, and no longer being built.
  bool IsActive() const { return isActive; }
  void SetActive(bool value);

  /// Makes this a root that scene changes leave alone.
  void KeepAcrossScenes();

  /// A behaviour added to an active object wakes before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  // In the look-ups `T` is a component class or an interface. "InChildren" and "InParent" start with this
  // object; children are visited in pre-order.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  Ref<T> GetInParent() const;

  ~SceneObject() override;

private:
  friend class Transform;
  friend class World;

  explicit SceneObject(std::string objectName);

  void Adopt(std::unique_ptr<Component> component, Behaviour* behaviour);
  void ParentChanged(bool keptWorldPose);
  void TellParent();
  /// Brings `isActive` up to date here and below, then wakes or stops the behaviours concerned.
  void RefreshActive();
  void PropagateActive(std::vector<Ref<Behaviour>>& changed);
  bool Matches(Inactive inactive) const { return isActive || inactive == Inactive::Include; }

  template <class T>
  void Collect(std::vector<Ref<T>>& found, Inactive inactive) const;

  std::string name;
  std::string tag;
  int layer = 0;
  bool isActiveSelf = true;
  bool isActive = false;
  bool isInert = false;  ///< Held inactive, whatever its switch says: being built or being destroyed.
  bool isDying = false;
  bool isKept = false;
  size_t worldIndex = 0;
  Transform* pose = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Behaviour*> behaviours;
};

/// Destroys an object with its descendants, or one component, at the end of the frame. Until then it works
/// as before. An absent one is ignored.
void Destroy(Ref<Object> objectOrComponent);
/// The same at once: references read as absent when this returns.
void DestroyNow(Ref<Object> objectOrComponent);

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
  Component::nextHost = this;
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *owned;
  if constexpr (std::derived_from<T, Behaviour>) {
    component.template DetectMoments<T>();
    Adopt(std::move(owned), &component);
  } else {
    Adopt(std::move(owned), nullptr);
  }
  return component;
}

template <class T>
Ref<T> SceneObject::Get() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      return {match, component->handle()};
    }
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      found.emplace_back(match, component->handle());
    }
  }
  return found;
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
  for (const Ref<T>& match : GetAll<T>()) {
    found.push_back(match);
  }
  for (const Transform* child : pose->Children()) {
    if (child->object().isActiveSelf || inactive == Inactive::Include) {
      child->object().Collect(found, inactive);
    }
  }
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Inactive inactive) const {
  std::vector<Ref<T>> found;
  Collect(found, inactive);
  return found;
}

template <class T>
Ref<T> SceneObject::GetInChildren(Inactive inactive) const {
  const auto found = GetAllInChildren<T>(inactive);
  return found.empty() ? Ref<T>() : found.front();
}

template <class T>
Ref<T> SceneObject::GetInParent() const {
  const Ref<T> own = Get<T>();
  return own || !pose->Parent() ? own : pose->Parent()->object().GetInParent<T>();
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAll(Inactive inactive) {
  std::vector<Ref<T>> found;
  for (const Transform* root : Roots()) {
    if (root->object().Matches(inactive)) {
      root->object().Collect(found, inactive);
    }
  }
  return found;
}

template <class T>
Ref<T> SceneObject::Find(Inactive inactive) {
  const auto found = FindAll<T>(inactive);
  return found.empty() ? Ref<T>() : found.front();
}

}  // namespace engine
