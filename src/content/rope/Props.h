#pragma once

#include <string>

#include "engine/ui/Builder.h"

namespace content::rope {

enum class Prop {
  Hook,        ///< A suction cup whose rim is at the origin, facing up.
  Blaster,     ///< For a hand; it points along -x.
  ChestBonds,  ///< For the chest bone.
  LegBonds,    ///< For the hip bone.
  Crate,
  Bomb,
  Saw,  ///< Of radius 1.
  Bolt,
  Shell,  ///< It points along z.
  CannonBase,
  CannonBarrel,  ///< It points up from its trunnion.
};

inline constexpr engine::Vec3 kBlasterMuzzle{-1, 0.24f, 0};
inline constexpr engine::Vec3 kBombFuseTip{0.36f, 0.78f, 0};
inline constexpr float kBarrelLength = 0.95f;

/// Adds a child that draws the prop.
engine::Builder AddProp(engine::Builder parent, std::string name, Prop prop);

}  // namespace content::rope
