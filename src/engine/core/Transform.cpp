/*
 * Keeps an object's local pose, its links to parent and children, and a world matrix that is
 * computed only when asked for. A change of pose or parent marks the transform and its descendants
 * stale, and the next read refreshes it, stale ancestors first. World setters convert to local
 * values through the parent, so the parent must be in place before they run.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 value) {
  if (value != localPosition) {
    localPosition = value;
    MarkStale();
  }
}

void Transform::SetLocalRotation(Quat value) {
  if (value != localRotation) {
    localRotation = value;
    MarkStale();
  }
}

void Transform::SetLocalScale(Vec3 value) {
  if (value != localScale) {
    localScale = value;
    MarkStale();
  }
}

Quat Transform::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Transform::WorldScale() const {
  return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 value) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quat value) {
  SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * value) : value);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  if (point != Position()) {
    SetRotation(LookRotation(point - Position(), up));
  }
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  // Undoes one level: translation, then rotation, then scale. With position x 1, no turn and scale
  // 2, a parent-space x of 5 gives (5 - 1) / 2 = 2.
  return SafeDivide(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
  Transform* const target = newParent.Get();
  if (target == parent || !IsAlive()) {
    return;
  }
  // Checked before anything changes, because a cycle would make walks up the parents endless.
  if (target && target->IsWithin(*this)) {
    throw std::logic_error("Cannot move " + object().Name() + " below itself");
  }
  // Taken before the move, since afterwards the same local values give a pose under the new
  // parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Detach();
  Attach(target);
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? SafeDivide(scale, parent->WorldScale()) : scale);
  }
  object().ParentChanged(keepWorldPose);
}

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
  for (Transform* child : children) {
    if (child->object().Name() == name) {
      return child;
    }
    if (const Ref<Transform> found = child->FindDescendant(name)) {
      return found;
    }
  }
  return {};
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (std::erase(siblings, this) == 0) {
    return;
  }
  // The index counts among the siblings without this one: of three, an index of 9 is cut to 2, the
  // end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  object().TellParent();
}

std::vector<Transform*>& Transform::Siblings() const {
  return parent ? parent->children : Use<World>().roots;
}

void Transform::Attach(Transform* newParent) {
  parent = newParent;
  Siblings().push_back(this);
  MarkStale();
  object().TellParent();
}

void Transform::Detach() {
  std::erase(Siblings(), this);
  // Told while `parent` still points at the old parent.
  object().TellParent();
  parent = nullptr;
}

void Transform::MarkStale() {
  // One already stale has only stale descendants, so the walk can stop here.
  if (!std::exchange(isStale, true)) {
    for (Transform* child : children) {
      child->MarkStale();
    }
  }
}

void Transform::Refresh() const {
  const Mat4 local = ComposeMatrix(localPosition, localRotation, localScale);
  localToWorld = parent ? parent->LocalToWorld() * local : local;
  isStale = false;
}

}  // namespace engine
