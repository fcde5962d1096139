#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class ConfigurableJoint;
class RigidBody;
}  // namespace engine

class HeroRagdollBase;

namespace playtest {

/// How a duel went, up to the knock-out. Times are real seconds from the moment the fighters are let go.
struct FightFigures {
  /// Steering and bumps give a `jolt` below this.
  static constexpr float kLargestBump = 3;
  /// Joints that are mended at their usual pace give a `snap` below this.
  static constexpr float kUsualMend = 0.5f;

  std::optional<double> knockOutAt;
  std::optional<double> botArrivesAt;  ///< When the bot first came within reach of the player.
  bool playerWon = false;
  int hits = 0;              ///< Those that cost either fighter health.
  double longestLull = 0;    ///< Without such a hit.
  bool hasNaN = false;       ///< In any body's position or velocity.
  bool leftArena = false;    ///< A body went through a wall.
  bool leftPicture = false;  ///< A body was off the screen.
  float widestJointGap = 0;
  /// The most speed that the bodies gained just after slow motion began or ended:
  /// their root mean square, by mass.
  float jolt = 0;
  /// The share of the joints' gaps that closed just after slow motion began, over all the times that it did.
  /// A kick of the solver is over within a step, so it shows here and hardly in `jolt`.
  float snap = 0;
  float smallestFighter = 1;  ///< A fighter's height at its smallest, as a share of the screen's width.
  /// Shares of the fight's frames in which either fighter's hips were near a side of the arena (the floor
  /// left out, since standing is fine), and near two sides at once.
  float nearWall = 0;
  float inCorner = 0;
};

/// Measures the duel of the running scene, and changes nothing in it.
class FightWatch {
public:
  FightWatch();

  /// Call it after every frame.
  void Observe();

  bool HasBegun() const { return start.has_value(); }
  const FightFigures& Figures() const { return figures; }

private:
  void CheckBodies();
  void CheckJolt();
  void CountHits(double now);
  void CheckRoom();

  engine::Ref<HeroRagdollBase> player;
  engine::Ref<HeroRagdollBase> bot;
  std::vector<engine::Ref<engine::RigidBody>> bodies;
  std::vector<engine::Ref<engine::ConfigurableJoint>> joints;

  FightFigures figures;
  std::optional<double> start;
  double lastHitAt = 0;
  double health = 0;  ///< Of both together.
  float timeScale = 1;
  float speedAtChange = 0;
  float gapsAtChange = 0;
  // Summed over the beginnings of slow motion.
  float gapsBefore = 0;
  float gapsAfter = 0;
  int framesToWatch = 0;
  int frames = 0;
  int framesNearWall = 0;
  int framesInCorner = 0;
};

}  // namespace playtest
