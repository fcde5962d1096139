/*
 * Carries the physics components through Bullet, one step at a time. `Step` reads the components
 * into solids, runs the sub-steps, projects the joints, lets the bodies finish and then reports
 * triggers and contacts. `ReadScene` settles which body a collider belongs to, and the later
 * stages of the step rely on that answer. `bodyByTransform` leads from game objects to bodies, for
 * joints, tethers and colliders alike.
 */
#include "engine/physics/detail/Simulation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/SpringJoint.h"
#include "engine/physics/detail/Tuning.h"

namespace engine::detail {

void Simulation::Add(RigidBody& body) {
  // The proxy has its own heap block, so the pointer kept in the map stays good when the list
  // grows or is sorted.
  bodies.push_back(std::make_unique<BodyProxy>(body, bullet.Native()));
  bodyByTransform[&body.transform()] = bodies.back().get();
}

void Simulation::Add(Collider& collider) {
  colliders.push_back(std::make_unique<ColliderProxy>(collider, nextColliderId++));
}

void Simulation::Add(ConfigurableJoint& joint) {
  joints.push_back(std::make_unique<JointProxy>(joint, bullet.Native()));
}

void Simulation::Add(SpringJoint& tether) {
  // Held by address, so a tether must be removed before it is destroyed.
  tethers.push_back(&tether);
}

void Simulation::Remove(const RigidBody& body) {
  const auto found = std::ranges::find_if(bodies, [&](const auto& proxy) { return &proxy->body == &body; });
  if (found == bodies.end()) {
    return;
  }
  (*found)->Restore();
  // The joints let go while the solid still exists. Erasing the body first would leave them
  // holding a dangling pointer.
  for (const auto& joint : joints) {
    joint->Forget((*found)->solid);
  }
  // Has to precede the erase, since it compares with the proxy that `found` still owns.
  std::erase_if(bodyByTransform, [&](const auto& entry) { return entry.second == found->get(); });
  bodies.erase(found);
}

void Simulation::Remove(const Collider& collider) {
  std::erase_if(colliders, [&](const auto& proxy) { return &proxy->collider == &collider; });
}

void Simulation::Remove(const ConfigurableJoint& joint) {
  std::erase_if(joints, [&](const auto& proxy) { return &proxy->joint == &joint; });
}

void Simulation::Remove(const SpringJoint& tether) {
  std::erase(tethers, &tether);
}

void Simulation::Step(float seconds, Vec3 gravity) {
  // Scenery alone can neither move nor trigger anything, so there is nothing to step.
  if (bodies.empty() &&
      std::ranges::none_of(colliders, [](const auto& proxy) { return proxy->collider.isTrigger; })) {
    return;
  }
  // A body takes one solid and a collider at most one, as scenery. The sum is therefore an upper
  // bound, checked before the scene is read.
  if (bodies.size() + colliders.size() > BulletWorld::kMaxSolids) {
    throw std::length_error("Too many bodies and colliders");
  }

  // With two sub-steps, a step of 0.02 s runs as two of 0.01 s, with progress 0.5 and then 1.
  const float subStep = seconds / kSubSteps;
  ReadScene(subStep, gravity);
  for (int done = 1; done <= kSubSteps; ++done) {
    SubStep(subStep, static_cast<float>(done) / kSubSteps);
  }
  for (const auto& joint : joints) {
    joint->Project();
  }
  for (const auto& body : bodies) {
    body->EndStep();
  }

  // Colliders on bodies have moved since `ReadScene` refreshed them; the search for triggers needs
  // their new places.
  for (const auto& collider : colliders) {
    if (collider->body) {
      collider->Refresh();
    }
  }
  contacts.FindTriggers(colliders, filter);
  contacts.Deliver();
}

void Simulation::ReadScene(float subStep, Vec3 gravity) {
  for (const auto& body : bodies) {
    body->ReadTransform();
  }
  const auto byDepth = [](const auto& a, const auto& b) { return a->depth < b->depth; };
  // Shallower bodies come first, and bodies of equal depth keep their order. The check spares the
  // sort while the list is still in order.
  if (!std::ranges::is_sorted(bodies, byDepth)) {
    std::ranges::stable_sort(bodies, byDepth);
  }

  std::vector<Solid::Part> part(1);
  for (const auto& proxy : colliders) {
    proxy->Refresh();
    proxy->body = BodyAtOrAbove(proxy->collider.transform());
    if (proxy->body || proxy->collider.isTrigger) {
      // Dropping the solid takes it out of Bullet's world once its collider has gained a body or
      // become a trigger. A trigger adds no part to its body either.
      proxy->scenery.reset();
      if (!proxy->collider.isTrigger) {
        proxy->body->parts.push_back(proxy->AsPart(proxy->body->Origin()));
      }
      continue;
    }
    if (!proxy->scenery) {
      proxy->scenery = std::make_unique<Solid>(bullet.Native());
    }
    part.front() = proxy->AsPart(proxy->Placed().Pose());
    // Placed before `Configure`, so that a new solid enters the world where it belongs and not at
    // the identity pose.
    proxy->scenery->SetOrigin(proxy->Placed().Pose());
    proxy->scenery->Configure(Solid::Kind::Scenery, part);
  }

  // Waits for the collider loop to end, as the lists of parts are complete only then.
  for (const auto& body : bodies) {
    body->BeginStep(gravity);
  }
  const auto solidOn = [&](const Transform& transform) {
    BodyProxy* body = BodyOn(transform);
    return body ? &body->solid : nullptr;
  };
  for (const auto& proxy : joints) {
    // A joint whose connected body has been destroyed lets go; it does not take hold of the world instead.
    const auto& connected = proxy->joint.connectedBody;
    // A live connected body that is not switched on is missing from `bodyByTransform`, so it gives
    // null as well and the joint holds nothing.
    Solid* const absent = connected.handle() == Handle() ? &ground : nullptr;
    proxy->BeginStep(solidOn(proxy->joint.transform()), connected ? solidOn(connected->transform()) : absent,
                     subStep);
  }
}

void Simulation::SubStep(float seconds, float progress) {
  for (const auto& body : bodies) {
    body->BeginSubStep(seconds, progress);
  }
  for (SpringJoint* tether : tethers) {
    if (BodyProxy* body = BodyOn(tether->transform())) {
      body->Pull(*tether, seconds);
    }
  }
  for (const auto& joint : joints) {
    joint->BeginSubStep(seconds);
  }
  bullet.Advance(seconds);
  for (const auto& body : bodies) {
    // `StopAtWalls` reads the first part, so a body without parts must not reach it.
    if (body->body.sweptRadius > 0 && body->solid.IsDynamic() && !body->parts.empty()) {
      StopAtWalls(*body);
    }
  }
}

// Bullet's own sweep skips bodies of more than one collider. This one leaves the body slightly inside the
// wall, with its velocity, so that the next sub-step treats the meeting like any other.
void Simulation::StopAtWalls(BodyProxy& body) {
  btRigidBody& native = body.solid.Native();
  const btVector3 motion = native.getCenterOfMassPosition() - body.subStepStart;
  float length = motion.length();
  // The floor of `SIMD_EPSILON` keeps a body that did not move from causing a division by zero
  // below when its threshold is 0.
  if (length <= std::max(body.body.sweepThreshold, SIMD_EPSILON)) {
    return;
  }
  const btVector3 direction = motion / length;
  const btSphereShape sphere(body.body.sweptRadius);
  const PlacedShape swept(sphere, btTransform(btMatrix3x3::getIdentity(), body.subStepStart));
  for (const auto& wall : colliders) {
    const bool fixed =
        wall->scenery || (wall->body && !wall->collider.isTrigger && !wall->body->solid.IsDynamic());
    // The first part stands for the whole body in the filter.
    if (fixed && filter.Allows(*body.parts.front().collider, *wall)) {
      // A hit shortens the path for the walls that follow, so the nearest one wins in whatever
      // order they come. After a move of 0.5 with walls at 0.4 and 0.3, `length` goes to 0.4 and
      // then 0.3; in the other order the second wall is out of reach.
      if (const auto impact = swept.Sweep(direction, length, wall->Placed())) {
        length = impact->distance;
        native.getWorldTransform().setOrigin(body.subStepStart + direction * length);
      }
    }
  }
}

void Simulation::ShowPoses(float fraction) {
  // Finishes for the whole list before a transform is moved, because moving a parent also shifts
  // the bodies below it.
  for (const auto& body : bodies) {
    body->PrepareToShow();
  }
  for (const auto& body : bodies) {
    body->Show(fraction);
  }
}

void Simulation::RestorePoses() {
  for (const auto& body : bodies) {
    body->Restore();
  }
}

BodyProxy* Simulation::BodyOn(const Transform& transform) const {
  const auto found = bodyByTransform.find(&transform);
  return found != bodyByTransform.end() ? found->second : nullptr;
}

BodyProxy* Simulation::BodyAtOrAbove(const Transform& transform) const {
  // Starts at the transform itself, so the nearest body wins. Null means that there is none up to
  // the root, which makes a solid collider scenery.
  for (const Transform* at = &transform; at; at = at->Parent().Get()) {
    if (BodyProxy* body = BodyOn(*at)) {
      return body;
    }
  }
  return nullptr;
}

}  // namespace engine::detail
