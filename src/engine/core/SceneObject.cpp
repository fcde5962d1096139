/*
 * Maintains a scene object's components and its active state, and passes creation and destruction
 * to the World. An object is active when its own switch is on, it is not inert and its parent is
 * active. Changes to the switch or the parent update the whole affected subtree first and sync the
 * behaviours afterwards.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
  // The transform is the first component, so `pose` is set before any other is added; `components`
  // owns it.
  pose = &Add<Transform>();
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
  return Use<World>().Create(std::move(name), parent.Get());
}

const std::vector<Transform*>& SceneObject::Roots() {
  return Use<World>().Roots();
}

void SceneObject::SetActive(bool value) {
  if (value != isActiveSelf) {
    isActiveSelf = value;
    TellParent();
    RefreshActive();
  }
}

void SceneObject::KeepAcrossScenes() {
  isKept = true;
  pose->SetParent({});
}

void SceneObject::Adopt(std::unique_ptr<Component> component, Behaviour* behaviour) {
  // A destroyed object's memory can outlast its handle, so a late Add is refused here.
  if (!IsAlive()) {
    throw DeadReference(typeid(this));
  }
  // Stored before Sync, so a behaviour that wakes there can already be found on its object.
  components.push_back(std::move(component));
  if (behaviour) {
    behaviours.push_back(behaviour);
    behaviour->Sync();
  }
}

void SceneObject::ParentChanged(bool keptWorldPose) {
  // An index stays usable if a callback adds a component and the vector reallocates.
  for (size_t i = 0; i < components.size(); ++i) {
    components[i]->OnParentChanged(keptWorldPose);
  }
  RefreshActive();
}

void SceneObject::TellParent() {
  if (pose->parent) {
    for (const auto& component : pose->parent->object().components) {
      component->OnChildrenChanged();
    }
  }
}

void SceneObject::RefreshActive() {
  // Held as Refs, so a behaviour destroyed during the sync reads as absent.
  std::vector<Ref<Behaviour>> changed;
  PropagateActive(changed);
  Behaviour::SyncAll(changed);
}

void SceneObject::PropagateActive(std::vector<Ref<Behaviour>>& changed) {
  const bool active = isActiveSelf && !isInert && (!pose->parent || pose->parent->object().isActive);
  // Descendants depend on this flag, so when it is unchanged the walk can stop here.
  if (active == isActive) {
    return;
  }
  isActive = active;
  for (Behaviour* behaviour : behaviours) {
    if (!active) {
      behaviour->StopAllRoutines();
    }
    changed.emplace_back(behaviour);
  }
  for (Transform* child : pose->Children()) {
    child->object().PropagateActive(changed);
  }
}

void Destroy(Ref<Object> objectOrComponent) {
  Use<World>().DestroyLater(objectOrComponent);
}

void DestroyNow(Ref<Object> objectOrComponent) {
  Use<World>().DestroyNow(objectOrComponent);
}

}  // namespace engine
