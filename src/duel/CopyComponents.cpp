/*
 * Copies chosen physics settings from one object to another. For each component type that the
 * source has, the target's component is destroyed and a new one is filled in field by field;
 * fields that are not listed keep the defaults of the new component.
 */
#include "duel/CopyComponents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"

namespace {

/// Gives `target` a new `T` with those fields of the source's.
template <class T>
void CopyOver(const SceneObject& source, SceneObject& target, auto... fields) {
  if (const Ref<T> original = source.Get<T>()) {
    DestroyNow(target.Get<T>());
    T& copy = target.Add<T>();
    ((copy.*fields = *original.*fields), ...);
  }
}

}  // namespace

void CopyComponents::CopyComponent() {
  using Body = RigidBody;
  using Joint = ConfigurableJoint;

  const SceneObject& source = tf_1->object();
  SceneObject& target = tf_2->object();
  // With both transforms on one object, CopyOver would destroy the very component it is about to
  // read from.
  if (&source == &target) {
    return;
  }
  CopyOver<Body>(source, target, &Body::constraints, &Body::mass, &Body::angularDrag, &Body::drag,
                 &Body::useGravity, &Body::isKinematic);
  CopyOver<BoxCollider>(source, target, &BoxCollider::centre, &BoxCollider::size, &BoxCollider::isTrigger);
  CopyOver<Joint>(source, target, &Joint::xMotion, &Joint::yMotion, &Joint::zMotion, &Joint::angularXMotion,
                  &Joint::angularYMotion, &Joint::angularZMotion);
}
