/*
 * Turns a handful of whole-body keys into a looping clip, and gives a model an Animator whose
 * controller holds that clip alone.
 */
#include "content/clips/Sway.h"

#include "engine/anim/Animator.h"

namespace content {

using namespace engine;

ClipPtr SwayClip(std::string name, float seconds, const std::vector<SwayKey>& keys) {
  const auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, AnimationClip::Wrap::Loop);
  for (const SwayKey& key : keys) {
    // Height gained is paid for in girth: a stretch of 0.5 gives 1.5 times the height and 0.7
    // times the width and depth.
    const float girth = 1 - key.stretch * 0.6f;
    clip->Key("Pivot", key.at * seconds, {key.angles, {0, key.lift, 0}, {girth, 1 + key.stretch, girth}});
  }
  return clip;
}

SceneObject& Swaying(SceneObject& model, float seconds, const std::vector<SwayKey>& keys) {
  model.Add<Animator>().controller =
      std::make_shared<AnimatorController>(std::vector{SwayClip("sway", seconds, keys)});
  return model;
}

}  // namespace content
