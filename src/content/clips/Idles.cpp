#include "content/clips/Idles.h"

#include "actors/anim/MixerAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "meta/preview/AnimationLoader.h"

namespace content {
namespace {

/// Apart from the game's generator, so that what is on show never changes a merge or a fight.
struct IdleDraws {
  RandomStream stream = Random::Stream("idles");
};

}  // namespace

IdleVariant::IdleVariant(int number, std::size_t motionCount) {
  // No two lengths in a simple ratio, so that neighbours never fall into step.
  static constexpr std::array kSlowness{1.0f, 1.17f, 0.89f, 1.31f, 1.07f};
  static constexpr std::array kSizes{1.0f, 0.85f, 1.0f, 0.75f, 0.92f};
  const auto index = static_cast<std::size_t>(number - 1);
  const std::size_t round = index / motionCount;
  motion = index % motionCount;
  slowness = kSlowness[round % kSlowness.size()];
  size = kSizes[round % kSizes.size()];
  isMirrored = round % 2 == 1;
}

void AddIdling(SceneObject& model, const ControllerPtr& clips) {
  auto& animator = model.Add<Animator>();
  animator.controller = clips;
  animator.entryState = std::to_string(Use<IdleDraws>().stream.Range(1, kIdleCount + 1));
  model.Add<ClipPlayer>();
  auto& mixer = model.Add<MixerAnimator>();
  model.Add<AnimationLoader>().animator = mixer;
}

}  // namespace content
