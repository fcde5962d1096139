#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Flies along its own forward axis, turning towards a target.
class Bullet_HomingMissile : public Behaviour {
public:
  void Init(Ref<Transform> aim) { target = aim; }
  void Move() { isMove = true; }
  void Stop() { isMove = false; }

  Ref<Transform> target;  ///< Without one it flies straight on.
  float speed = 5;        ///< Units to the second, and also how sharply it turns.
  bool isMove = false;

private:
  void OnFrame() override;

  Vec3 direction;
};

}  // namespace Tarvic::Framework
