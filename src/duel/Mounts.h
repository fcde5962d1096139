#pragma once

#include "framework/Prelude.h"

/// Something that hangs itself on a bone of a fighter.
class Mount : public Behaviour {
public:
  Ref<Transform> target;  ///< Without one it stays where it was built.

protected:
  /// Keeps the world pose.
  void HangUnderTarget() {
    if (target) {
      transform().SetParent(target);
    }
  }
};

/// Hangs itself when it is created.
class ArrowRagdoll : public Mount {
  void OnCreate() override { HangUnderTarget(); }
};

/// Hangs itself at its first frame.
class BoneFollower : public Mount {
  void OnFirstFrame() override { HangUnderTarget(); }
};

// Two marks for joints, which do nothing.
class KeepJointRotation : public Behaviour {
public:
  float rotationY = 0;
};

class KeepJointRotationZ : public Behaviour {};
