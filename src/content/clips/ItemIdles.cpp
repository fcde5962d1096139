/*
 * Builds the items' idle clips from five small swaying motions. `MakeItemIdles` goes through the
 * clip numbers, lets `IdleVariant` choose motion, tempo, size and side for each, and passes the
 * adjusted keys to `SwayClip`; an "intro" of fixed length comes last. The controller is made on
 * the first call to `ItemIdles` and then shared.
 */
#include "content/clips/Idles.h"
#include "content/clips/Sway.h"

namespace content {

using namespace engine;

namespace {

struct Motion {
  float seconds;
  std::vector<SwayKey> keys;
};

/// Small, since a whole inventory does them at once and the tallest hats have little room.
std::vector<Motion> Motions() {
  const Motion rock{
      2.2f,
      {{0, {0, -8, 5}, 0.02f}, {0.25f, {}, 0, -0.04f}, {0.5f, {0, 8, -5}, 0.02f}, {0.75f, {}, 0, -0.04f}}};
  const Motion lookAround{4.4f,
                          {{0, {0, 26, 0}},
                           {0.25f, {0, 30, 3}, 0.01f, 0.015f},
                           {0.37f, {}, 0, -0.04f},
                           {0.5f, {0, -26, 0}},
                           {0.75f, {0, -30, -3}, 0.01f, 0.015f},
                           {0.87f, {}, 0, -0.04f}}};
  // Squashes before the leap at 0.22 and again on landing at 0.32, where the lift is back to 0.
  const Motion hop{2.3f,
                   {{0, {0, -10, 0}},
                    {0.12f, {0, -10, 0}, 0, -0.12f},
                    {0.22f, {0, 0, 3}, 0.06f, 0.01f},
                    {0.32f, {0, 12, 0}, 0, -0.1f},
                    {0.42f, {0, 12, 0}, 0, 0.02f},
                    {0.55f, {0, 12, 0}}}};
  const Motion nod{1.9f,
                   {{0, {3, 14, 0}},
                    {0.25f, {-9, 8, 0}, 0.02f, -0.05f},
                    {0.5f, {3, -14, 0}},
                    {0.75f, {-9, -8, 0}, 0.02f, -0.05f}}};
  const Motion wiggle{3.1f,
                      {{0, {}, 0, -0.04f},
                       {0.3f, {0, 10, 0}, 0, 0.02f},
                       {0.55f, {}, 0, -0.05f},
                       {0.64f, {0, -14, 6}, 0.02f},
                       {0.72f, {0, 14, -6}, 0.02f},
                       {0.8f, {0, -10, 4}, 0.02f},
                       {0.88f, {0, 5, -2}}}};
  return {rock, lookAround, hop, nod, wiggle};
}

ControllerPtr MakeItemIdles() {
  const std::vector<Motion> motions = Motions();
  std::vector<ClipPtr> clips;
  for (int number = 1; number <= kIdleCount; ++number) {
    // Five motions make ten rounds. Tempo and size repeat after five, but mirroring alternates, so
    // rounds 0 and 5 still differ.
    const IdleVariant variant(number, motions.size());
    const float side = variant.isMirrored ? -1 : 1;
    Motion motion = motions[variant.motion];
    for (SwayKey& key : motion.keys) {
      // Mirroring reverses the turns about y and z and keeps the nod about x. At size 0.85 on the
      // mirrored side, a y of 26 becomes -22.1.
      key = {key.at, key.angles * Vec3(1, side, side) * variant.size, key.lift * variant.size,
             key.stretch * variant.size};
    }
    clips.push_back(SwayClip(std::to_string(number), motion.seconds * variant.slowness, motion.keys));
  }
  clips.push_back(
      SwayClip("intro", 0.36f, {{0, {0, -35, 8}, 0.02f, 0.03f}, {0.5f, {0, 35, -8}, 0.02f, 0.03f}}));
  return std::make_shared<AnimatorController>(clips);
}

}  // namespace

const ControllerPtr& ItemIdles() {
  static const ControllerPtr idles = MakeItemIdles();
  return idles;
}

}  // namespace content
