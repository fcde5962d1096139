/*
 * Keeps deactivated scene objects for reuse under a pool name. Each name maps to a component on a
 * scene object of its own, which records the copies made there. Spawning reuses a resting record
 * with the same template path or instantiates a new copy, and despawning marks the record as
 * resting and parents the object under the pool again.
 */
#include "engine/core/Pools.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/core/System.h"

namespace engine {
namespace {

class Pool : public Component {
public:
  struct Copy {
    Ref<SceneObject> object;
    std::string path;
    Vec3 scale;
    bool isOut = true;
  };

  std::vector<Copy> copies;
};

struct PoolsByName : std::map<std::string, Ref<Pool>> {};

Pool& PoolNamed(std::string_view name) {
  // The entry starts as an empty Ref and tests false again once its pool object is destroyed, so
  // both cases build a new pool.
  Ref<Pool>& pool = Use<PoolsByName>()[std::string(name)];
  if (!pool) {
    pool = SceneObject::Create(fmt::format("{} pool", name)).Add<Pool>();
  }
  // Copies destroyed elsewhere are dropped first, so the searches in Spawn and Despawn meet only
  // live objects.
  std::erase_if(pool->copies, [](const Pool::Copy& copy) { return !copy.object; });
  return *pool;
}

}  // namespace

SceneObject& Pools::Spawn(std::string_view name, const Template& recipe, Vec3 position, Quat rotation) {
  Pool& pool = PoolNamed(name);
  const auto resting = std::ranges::find_if(
      pool.copies, [&](const Pool::Copy& copy) { return !copy.isOut && copy.path == recipe.path; });
  SceneObject* object = nullptr;
  if (resting == pool.copies.end()) {
    object = &InstantiateInactive(recipe, pool.transform());
    // The scale is recorded at creation because users may change it while the copy is out; reuse
    // puts it back.
    pool.copies.push_back({object, recipe.path, object->transform().LocalScale()});
  } else {
    resting->isOut = true;
    object = resting->object.Get();
    object->transform().SetLocalScale(resting->scale);
  }
  object->transform().SetPosition(position);
  object->transform().SetRotation(rotation);
  // Activation comes last, so behaviours wake with the pose already set.
  object->SetActive(true);
  return *object;
}

void Pools::Despawn(std::string_view name, SceneObject& object) {
  Pool& pool = PoolNamed(name);
  const auto copy = std::ranges::find(pool.copies, Ref<SceneObject>(object), &Pool::Copy::object);
  if (copy == pool.copies.end()) {
    Destroy(object);
    return;
  }
  copy->isOut = false;
  object.SetActive(false);
  object.transform().SetParent(pool.transform(), false);
}

int Pools::SpawnedCount(std::string_view name) {
  const Ref<Pool> pool = Use<PoolsByName>()[std::string(name)];
  // A copy destroyed while out keeps its record until the next prune, so the object is tested too.
  const auto isOut = [](const Pool::Copy& copy) { return copy.isOut && copy.object; };
  return pool ? static_cast<int>(std::ranges::count_if(pool->copies, isOut)) : 0;
}

}  // namespace engine
