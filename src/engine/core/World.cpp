/*
 * Owns the scene objects, runs their behaviours' moments and takes both apart. Objects made with a
 * build function are attached first, filled in while inactive and woken at the end. Destruction
 * runs in stages: deactivate, call `OnDestroy`, retire, move to the graveyard. `CollectDead` frees
 * the memory later, so a callback may destroy its own object and still return into valid memory.
 * Activated behaviours are enlisted with their activation number, and a round skips and then drops
 * entries whose number no longer matches.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

SceneObject& World::Create(std::string name, Transform* parent) {
  SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
  object.worldIndex = objects.size() - 1;
  object.layer = parent ? parent->object().layer : 0;
  object.isActive = !parent || parent->object().isActive;
  object.pose->Attach(parent);
  return object;
}

SceneObject& World::CreateAndBuild(std::string name, Transform* parent, const Build& build) {
  SceneObject& object = Create(std::move(name), parent);
  object.isInert = true;
  object.isActive = false;
  build(object);
  object.isInert = false;
  object.RefreshActive();
  return object;
}

void World::BuildRoots(const Build& build) {
  SceneObject& scaffold = Create("Scene", nullptr);
  scaffold.SetActive(false);
  build(scaffold);
  if (scaffold.components.size() > 1) {
    throw std::logic_error("A scene's components belong on children of its root");
  }
  std::vector<Ref<Behaviour>> waking;
  // Iterates over a copy, since `Detach` shortens the child list. Waking behaviours are only
  // gathered here and synced after the loop, when all the roots are in place.
  for (Transform* top : std::vector(scaffold.pose->children)) {
    top->Detach();
    top->Attach(nullptr);
    top->object().PropagateActive(waking);
  }
  Bury(scaffold);
  Behaviour::SyncAll(waking);
}

void World::DestroyNow(Ref<Object> target) {
  if (const auto object = target.As<SceneObject>()) {
    DestroyObjects({object});
  } else if (target.As<Transform>()) {
    throw std::logic_error("A transform goes only with its object");
  } else if (const auto component = target.As<Component>()) {
    DestroyComponent(*component);
  }
}

void World::CollectDead() {
  while (!doomed.empty()) {
    // Swapped out first, so that destructions requested by callbacks land in a fresh list, which
    // the outer loop takes next.
    for (const Ref<Object>& target : std::exchange(doomed, {})) {
      Guarded("Destroy", [&] { DestroyNow(target); });
    }
  }
  std::exchange(graveyard, {});
}

void World::ClearScene() {
  // The last callbacks of the old objects may make new ones.
  for (;;) {
    std::vector<Ref<SceneObject>> tops;
    for (Transform* root : roots) {
      if (!root->object().isKept) {
        tops.emplace_back(root->object());
      }
    }
    if (tops.empty()) {
      break;
    }
    DestroyObjects(tops);
  }
  CollectDead();
}

void World::ClearAll() {
  ClearScene();
  // Kept roots go after the others. The loop repeats because last callbacks may leave new kept
  // roots.
  while (!roots.empty()) {
    for (Transform* root : roots) {
      root->object().isKept = false;
    }
    ClearScene();
  }
}

void World::DestroyObjects(const std::vector<Ref<SceneObject>>& tops) {
  // Everything is deactivated, then told, and only then buried,
  // so that last callbacks still find their peers.
  std::vector<Ref<SceneObject>> dying;
  for (const Ref<SceneObject>& top : tops) {
    // An object listed twice or already dying is taken once, so that it is not torn down again.
    if (top && !std::exchange(top->isDying, true)) {
      dying.push_back(top);
      top->isInert = true;
      top->RefreshActive();
    }
  }
  for (const Ref<SceneObject>& top : dying) {
    if (!top) {
      continue;
    }
    for (const Ref<Behaviour>& behaviour : top->GetAllInChildren<Behaviour>(Inactive::Include)) {
      if (behaviour && !std::exchange(behaviour->isDying, true) && behaviour->isCreated) {
        behaviour->Sync();
        behaviour->Call(&Behaviour::OnDestroy);
      }
    }
  }
  for (const Ref<SceneObject>& top : dying) {
    if (top) {
      Bury(*top);
    }
  }
}

void World::DestroyComponent(Component& component) {
  SceneObject& host = component.object();
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    if (std::exchange(behaviour->isDying, true)) {
      return;
    }
    behaviour->Sync();
    if (behaviour->isCreated) {
      behaviour->Call(&Behaviour::OnDestroy);
    }
    std::erase(host.behaviours, behaviour);
  }
  component.Retire();
  // Looked up only now, because `OnDestroy` may have changed the list and invalidated an earlier
  // iterator.
  const auto owned = std::ranges::find(host.components, &component, &std::unique_ptr<Component>::get);
  graveyard.push_back(std::move(*owned));
  host.components.erase(owned);
}

void World::Bury(SceneObject& object) {
  while (!object.pose->children.empty()) {
    Bury(object.pose->children.back()->object());
  }
  object.pose->Detach();
  object.isInert = true;
  object.Retire();
  for (const auto& component : object.components) {
    component->Retire();
  }
  // Fills the gap with the last object, so removal needs no shifting: taking index 1 of 4 moves
  // object 3 to index 1 and updates its `worldIndex`.
  objects.back()->worldIndex = object.worldIndex;
  std::swap(objects[object.worldIndex], objects.back());
  graveyard.push_back(std::move(objects.back()));
  objects.pop_back();
}

void World::Enlist(Behaviour& behaviour) {
  const Entry entry{behaviour, behaviour.activation};
  for (const auto& [wanted, list] : {std::pair{!behaviour.hadFirstFrame, &starting},
                                     {behaviour.wantsStep, &stepping},
                                     {behaviour.wantsFrame, &framing},
                                     {behaviour.wantsLateFrame, &lateFraming}}) {
    if (wanted) {
      list->push_back(entry);
    }
  }
}

void World::RunFirstFrames() {
  while (!starting.empty()) {
    for (const Entry& entry : std::exchange(starting, {})) {
      // The flag is set before the call, so a second entry for the same behaviour cannot repeat
      // its first frame.
      if (entry.IsCurrent() && !std::exchange(entry.behaviour->hadFirstFrame, true)) {
        entry.behaviour->Call(&Behaviour::OnFirstFrame);
      }
    }
  }
}

void World::Run(std::vector<Entry>& list, void (Behaviour::*moment)()) {
  RunFirstFrames();
  // Behaviours activated on the way join in the next round.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    // Read by index and copied, because a callback may enlist behaviours and reallocate the list.
    // With three entries and one added, the fourth waits for the next round.
    if (const Entry entry = list[i]; entry.IsCurrent()) {
      entry.behaviour->Call(moment);
    }
  }
  std::erase_if(list, [](const Entry& entry) { return !entry.IsCurrent(); });
}

void World::Broadcast(const std::function<void(Behaviour&)>& moment) {
  for (const Ref<Behaviour>& behaviour : SceneObject::FindAll<Behaviour>()) {
    // The behaviours were gathered before the first call, so an earlier `moment` may have
    // destroyed or stopped this one.
    if (behaviour && behaviour->isRunning) {
      Guarded(typeid(*behaviour).name(), [&] { moment(*behaviour); });
    }
  }
}

}  // namespace engine
