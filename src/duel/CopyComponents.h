#pragma once

#include "framework/Prelude.h"

/// A tool for rigging: gives one bone the physical settings of another.
class CopyComponents : public Behaviour {
public:
  Ref<Transform> tf_1;
  Ref<Transform> tf_2;

  /// Replaces the body, the box collider and the joint of `tf_2`, each only if `tf_1` has one.
  void CopyComponent();
};
