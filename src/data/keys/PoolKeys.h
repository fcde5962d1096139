/*
 * Gathers the pool names as constants, so that the code filling a pool and the code taking from it
 * can share one spelling.
 */
#pragma once

/// The names of the object pools.
struct PoolKeys {
  static constexpr const char* Node = "Node";
  static constexpr const char* Bullet = "Bullet";
  static constexpr const char* HPFly = "HPFly";
  static constexpr const char* DirtyFly = "DirtyFly";
  static constexpr const char* Status = "Status";
  static constexpr const char* GemDespawn = "GemDespawn";
  static constexpr const char* Hit = "Hit";
  static constexpr const char* WeaponBox = "WeaponBox";
};
