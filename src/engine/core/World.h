#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

/// Owns the scene objects and calls their behaviours. Internal to the engine.
class World {
public:
  using Build = std::function<void(SceneObject&)>;

  SceneObject& Create(std::string name, Transform* parent);
  /// Makes an object, runs `build` on it while it is held inactive, and then wakes it.
  SceneObject& CreateAndBuild(std::string name, Transform* parent, const Build& build);
  /// The same, except that the children become roots and the object that they were built under goes.
  void BuildRoots(const Build& build);

  const std::vector<Transform*>& Roots() const { return roots; }
  size_t ObjectCount() const { return objects.size(); }

  void DestroyLater(Ref<Object> target) { doomed.push_back(target); }
  void DestroyNow(Ref<Object> target);
  /// Carries out the pending destructions and frees the dead. No callback may be running.
  void CollectDead();
  /// Destroys every root but those kept across scenes.
  void ClearScene();
  void ClearAll();

  /// Takes a behaviour that has just been activated into the moments that it wants.
  void Enlist(Behaviour& behaviour);
  void RunFirstFrames();
  void RunSteps() { Run(stepping, &Behaviour::OnStep); }
  void RunFrames() { Run(framing, &Behaviour::OnFrame); }
  void RunLateFrames() { Run(lateFraming, &Behaviour::OnLateFrame); }
  /// Calls `moment` on every active and enabled behaviour, in hierarchy order.
  void Broadcast(const std::function<void(Behaviour&)>& moment);

private:
  friend class Transform;

  struct Entry {
    bool IsCurrent() const { return behaviour && behaviour->activation == activation; }

    Ref<Behaviour> behaviour;
    uint32_t activation;
  };

  void Run(std::vector<Entry>& list, void (Behaviour::*moment)());
  void DestroyObjects(const std::vector<Ref<SceneObject>>& tops);
  void DestroyComponent(Component& component);
  void Bury(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<Transform*> roots;
  std::vector<Ref<Object>> doomed;
  std::vector<std::unique_ptr<Object>> graveyard;
  std::vector<Entry> starting;
  std::vector<Entry> stepping;
  std::vector<Entry> framing;
  std::vector<Entry> lateFraming;
};

}  // namespace engine
