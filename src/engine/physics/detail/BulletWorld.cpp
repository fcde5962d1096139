#include "engine/physics/detail/BulletWorld.h"

#include "engine/physics/detail/ContactFilter.h"
#include "engine/physics/detail/Solid.h"
#include "engine/physics/detail/Tuning.h"

namespace engine::detail {
namespace {

/// Things beyond this still collide, only less cheaply.
constexpr float kReach = 2000;

/// Bullet's pools are sized for thousands of contacts; it falls back on the heap when these run out.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

BulletWorld::BulletWorld(const ContactFilter& filter)
    : configuration(SmallPools()),
      dispatcher(configuration, filter),
      broadphase({-kReach, -kReach, -kReach}, {kReach, kReach, kReach}, kMaxSolids, nullptr, true),
      world(&dispatcher, &broadphase, &solver, &configuration) {
  world.setForceUpdateAllAabbs(false);
  world.getSolverInfo().m_numIterations = kSolverIterations;
}

void BulletWorld::Advance(float seconds) {
  btContactSolverInfo& info = world.getSolverInfo();
  info.m_erp = info.m_erp2 = Correction(kCorrectionRate, seconds);
  world.stepSimulation(seconds, 0);
}

bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && filter.Allows(Solid::Of(*a), Solid::Of(*b));
}

// A pair that is told to ignore each other while touching keeps its old contact points.
bool BulletWorld::Dispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsResponse(a, b) && needsCollision(a, b);
}

}  // namespace engine::detail
