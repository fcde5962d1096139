#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// An object's pose and its place in the hierarchy. Names without "Local" are in world space.
class Transform final : public Component {
public:
  const Vec3& LocalPosition() const { return localPosition; }
  const Quat& LocalRotation() const { return localRotation; }
  const Vec3& LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the scales up to the root; exact unless a turned child has an unevenly scaled parent.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& LocalToWorld() const {
    if (isStale) {
      Refresh();
    }
    return localToWorld;
  }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// An axis of zero scale gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  Ref<Transform> Parent() const { return parent; }
  /// Becomes the last child. An empty parent makes it a root of the scene.
  void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
  /// Also true of itself.
  bool IsWithin(const Transform& ancestor) const;

  /// Copy it before a loop that changes the hierarchy.
  const std::vector<Transform*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Transform& Child(int index) const { return *children.at(index); }
  /// The first descendant of that name in pre-order, active or not.
  Ref<Transform> FindDescendant(std::string_view name) const;

  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

private:
  friend class SceneObject;
  friend class World;

  std::vector<Transform*>& Siblings() const;
  void Attach(Transform* newParent);
  void Detach();
  void MarkStale();
  void Refresh() const;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  Transform* parent = nullptr;
  std::vector<Transform*> children;

  mutable Mat4 localToWorld;
  mutable bool isStale = true;  ///< When set, it is set on all descendants too.
};

}  // namespace engine
