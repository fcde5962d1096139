#pragma once

#include "data/Enums.h"
#include "engine/physics/ContactListener.h"
#include "framework/Prelude.h"

namespace engine {
class CharacterController;
}
class HeroRagdollBase;

/// Falls into the arena, and gives a random weapon to the first fighter who touches it.
class WeaponBox : public Behaviour, public ContactListener {
public:
  /// Draws the weapon, by the weapon table's drop rates.
  void Init();

  Ref<BoxCollider> collider;
  Ref<CharacterController> characterController;
  LayerMask layerMask = 0;  ///< What counts as ground. Leave the box's own layer out.
  Ref<Transform> groundCheckPoint;
  float radius = 0.3f;  ///< Of the check for ground.
  float gravity = -30;
  Ref<SceneObject> objVideo;
  Ref<SceneObject> objLanded;  ///< Shown once the box is on the ground.
  WeaponType weaponType = WeaponType::weapon_1_gloves;

private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void UpdateUI();

  Vec3 velocity{0};
  bool isGround = false;
  Ref<HeroRagdollBase> hero;
  bool isShowPopupRandom = false;  ///< It has been taken.
};
