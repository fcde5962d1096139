#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class ContactFilter;

/// Bullet's world with the parts that it stands on, set up to repeat bit for bit.
class BulletWorld {
public:
  static constexpr int kMaxSolids = 4096;

  explicit BulletWorld(const ContactFilter& filter);

  btDynamicsWorld& Native() { return world; }

  /// One sub-step.
  void Advance(float seconds);

private:
  class Dispatcher : public btCollisionDispatcher {
  public:
    Dispatcher(btCollisionConfiguration& configuration, const ContactFilter& filter)
        : btCollisionDispatcher(&configuration), filter(filter) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

  private:
    const ContactFilter& filter;
  };

  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher;
  /// Not Bullet's usual tree, which balances itself by comparing addresses and so finds pairs in no fixed
  /// order.
  bt32BitAxisSweep3 broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
};

}  // namespace engine::detail
