/*
 * Samples the scene once a frame and folds it into flags, extremes and shares. The fighters, their
 * bodies and their joints are looked up once, on construction, so both fighters must be in the
 * scene by then. `Observe` waits for the player's `isFight`, takes that moment as time zero, and
 * stops changing the figures after the knock-out. Hits are counted before the knock-out is tested,
 * so the last blow is included, while the other checks skip that frame.
 */
#include "playtest/FightWatch.h"

#include <iterator>

#include "content/arenas/Arenas.h"
#include "duel/HeroRagdollBase.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/Camera.h"

namespace playtest {
namespace {

constexpr float kFighterHeight = 3;
constexpr float kReach = 3;  ///< Between two fighters' hips, when their fists touch.
constexpr int kFramesOfAJolt = 3;
/// Hips this near a side have a fighter's shoulder or feet against it.
constexpr float kNearSide = 2;

bool IsFinite(Vec3 value) {
  // One test does for all three: a NaN or an infinity carries through the sum, and opposite
  // infinities add up to NaN.
  return std::isfinite(value.x + value.y + value.z);
}

}  // namespace

FightWatch::FightWatch() {
  for (const Ref<HeroRagdollBase>& fighter : SceneObject::FindAll<HeroRagdollBase>()) {
    (fighter->IsPlayer() ? player : bot) = fighter;
    std::ranges::copy(fighter->object().GetAllInChildren<RigidBody>(), std::back_inserter(bodies));
    std::ranges::copy(fighter->object().GetAllInChildren<ConfigurableJoint>(), std::back_inserter(joints));
  }
}

void FightWatch::Observe() {
  if (!player->isFight || figures.knockOutAt) {
    return;
  }
  start = start.value_or(Time::RealNow());
  const double now = Time::RealNow() - *start;
  CountHits(now);
  if (player->IsDie() || bot->IsDie()) {
    figures.knockOutAt = now;
    // If both fall in the same frame, the player counts as the winner.
    figures.playerWon = bot->IsDie();
    return;
  }
  if (!figures.botArrivesAt &&
      glm::distance(player->rigidbody->Position(), bot->rigidbody->Position()) < kReach) {
    figures.botArrivesAt = now;
  }
  CheckBodies();
  CheckJolt();
  CheckRoom();
}

void FightWatch::CheckRoom() {
  bool isNearWall = false;
  bool isInCorner = false;
  for (const Ref<HeroRagdollBase>& fighter : {player, bot}) {
    const Vec3 at = fighter->rigidbody->Position();
    const bool nearSide = content::kArenaHalfSize - std::abs(at.x) < kNearSide;
    const bool nearTop = content::kArenaHalfSize - at.y < kNearSide;
    const bool nearFloor = content::kArenaHalfSize + at.y < kNearSide;
    // The floor counts only together with a side: standing in mid-arena sets neither flag,
    // standing beside a side wall sets both.
    isNearWall |= nearSide || nearTop;
    isInCorner |= nearSide && (nearTop || nearFloor);
  }
  ++frames;
  // Adds 0 or 1, so a frame counts once even when both fighters are near a wall.
  framesNearWall += isNearWall;
  framesInCorner += isInCorner;
  figures.nearWall = float(framesNearWall) / float(frames);
  figures.inCorner = float(framesInCorner) / float(frames);
}

void FightWatch::CountHits(double now) {
  // Updated before a hit moves `lastHitAt`, so the wait that this hit ends is included: hits at 4
  // and 9 seconds give at least 5. The time before the first hit counts too.
  figures.longestLull = std::max(figures.longestLull, now - lastHitAt);
  const double left =
      double{player->HealthComponent().CurrentHealth()} + bot->HealthComponent().CurrentHealth();
  // `health` starts at 0, so the first frame merely sets the level to compare with. Several blows
  // within one frame make one hit.
  if (left < std::exchange(health, left)) {
    ++figures.hits;
    lastHitAt = now;
  }
}

void FightWatch::CheckBodies() {
  const Camera& camera = *Camera::Main();
  for (const Ref<RigidBody>& body : bodies) {
    const Vec3 at = body->Position();
    figures.hasNaN |= !IsFinite(at) || !IsFinite(body->Velocity());
    figures.leftArena |= std::max(std::abs(at.x), std::abs(at.y)) > content::kArenaHalfSize;
    figures.leftPicture |= !camera.PixelRect().Contains(camera.WorldToScreenPoint(at));
  }
  for (const Ref<ConfigurableJoint>& joint : joints) {
    figures.widestJointGap = std::max(figures.widestJointGap, joint->Separation());
  }
  // The width of the picture at the plane z = 0, which lies -z in front of the camera. With a half
  // height of 5 and an aspect of 0.5 it is 5, and the fighter's share is 3 / 5 = 0.6.
  const float width = 2 * camera.HalfHeightAt(-camera.transform().Position().z) * camera.Aspect();
  figures.smallestFighter = std::min(figures.smallestFighter, kFighterHeight / width);
}

void FightWatch::CheckJolt() {
  float mass = 0;
  float energy = 0;
  for (const Ref<RigidBody>& body : bodies) {
    mass += body->mass;
    energy += body->mass * SquaredLength(body->Velocity());
  }
  const float speed = std::sqrt(energy / mass);
  float gaps = 0;
  for (const Ref<ConfigurableJoint>& joint : joints) {
    gaps += joint->Separation();
  }

  // Runs before the test for a change below, so the frame of the change is the baseline and the
  // three after it are compared with it.
  if (framesToWatch > 0) {
    --framesToWatch;
    figures.jolt = std::max(figures.jolt, speed - speedAtChange);
    // `timeScale` still holds the last frame's value; below 1 it means slow motion began, not
    // ended. The sums weigh all beginnings: gaps of 0.4 closing to 0.1 give 0.75, and a second
    // time from 0.4 to 0.3 brings it to 1 - 0.4 / 0.8 = 0.5.
    if (framesToWatch == 0 && timeScale < 1 && gapsAtChange > 0) {
      gapsBefore += gapsAtChange;
      gapsAfter += gaps;
      figures.snap = 1 - gapsAfter / gapsBefore;
    }
  }
  // A further change within the three frames takes a new baseline and starts the count again.
  if (std::exchange(timeScale, Time::Scale()) != Time::Scale()) {
    speedAtChange = speed;
    gapsAtChange = gaps;
    framesToWatch = kFramesOfAJolt;
  }
}

}  // namespace playtest
