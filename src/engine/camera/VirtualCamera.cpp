#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/CameraRig.h"
#include "engine/camera/Damping.h"

namespace engine {
namespace {

/// The places, in the camera's own axes, from which every member of a group is in view:
/// a pyramid that opens backwards.
class Vantage {
public:
  Vantage(const GroupFraming& framing, Quat toView, Vec2 halfView, float margin)
      : above(halfView * Vec2(1, 1 - 2 * framing.coveredTop)),
        below(halfView * Vec2(1, 1 - 2 * framing.coveredBottom)) {
    for (const TargetGroup::Member& member : framing.group->members) {
      if (member.Counts()) {
        const Vec3 at = toView * member.target->Position();
        const float reach = member.radius + margin;
        low = glm::max(low, Vec2(at) + reach - above * at.z);
        high = glm::min(high, Vec2(at) - reach + below * at.z);
      }
    }
  }

  /// The nearest place to `wish` among them, going no further back than `farthestZ`.
  Vec3 Admit(Vec3 wish, float farthestZ) const {
    const Vec2 tip = (high - low) / (above + below);
    const float z = std::max(std::min({wish.z, tip.x, tip.y}), farthestZ);
    const Vec2 from = low + above * z;
    const Vec2 to = high - below * z;
    // When the group does not fit, `from` has passed `to`, and the wish decides who is cut off.
    return {glm::clamp(Vec2(wish), glm::min(from, to), glm::max(from, to)), z};
  }

private:
  static constexpr float kFar = 1e9f;

  /// What is clear of the picture at a distance of 1: up and right of its middle, and down and left.
  Vec2 above;
  Vec2 below;
  Vec2 low{-kFar};
  Vec2 high{kFar};
};

/// From -1 to 1. Two sines of unrelated lengths never visibly repeat.
float Wobble(double phase, double channel) {
  return static_cast<float>(0.65 * std::sin(phase * (1 + 0.13 * channel) + channel * 2.1) +
                            0.35 * std::sin(phase * 1.73 + channel * 4.7));
}

}  // namespace

CameraPose VirtualCamera::Advance(Vec2 halfView) {
  if (framing.group) {
    position = FrameGroup(halfView);
  } else {
    position = follow ? Approach(follow->Position() + followOffset) : transform().Position();
  }
  return Shaken({*position, transform().Rotation()});
}

void VirtualCamera::OnActivate() {
  position.reset();
  Use<CameraRig>().cameras.emplace_back(this);
}

void VirtualCamera::OnDeactivate() {
  std::erase(Use<CameraRig>().cameras, Ref<VirtualCamera>(this));
}

Vec3 VirtualCamera::Approach(Vec3 goal) const {
  return position ? Lerp(*position, goal, CatchUp(lag)) : goal;
}

Vec3 VirtualCamera::FrameGroup(Vec2 halfView) const {
  const TargetGroup& group = *framing.group;
  const Quat toWorld = transform().Rotation();
  const Quat toView = glm::conjugate(toWorld);
  const Vec3 middle = toView * ((follow ? follow->Position() : group.Centre()) + followOffset);
  const float farthestZ = middle.z - framing.maxDistance;

  const Vec2 toSpan = framing.minView / (2.f * halfView);
  const Vec3 wish = middle - kForward * std::max({framing.minDistance, toSpan.x, toSpan.y});
  const Vantage roomy(framing, toView, halfView, framing.margin);
  Vec3 goal = roomy.Admit(wish, farthestZ);
  if (const std::optional<Rect>& bounds = framing.bounds) {
    const Vec2 play = glm::max(bounds->Size() / 2.f - halfView * (middle.z - goal.z), Vec2(0));
    const Vec2 within = glm::clamp(Vec2(goal), bounds->Centre() - play, bounds->Centre() + play);
    goal = roomy.Admit({within, goal.z}, farthestZ);
  }
  const Vec3 lagging = toView * Approach(toWorld * goal);
  return toWorld * Vantage(framing, toView, halfView, 0).Admit(lagging, farthestZ);
}

CameraPose VirtualCamera::Shaken(CameraPose pose) const {
  if (noise.amplitudeGain == 0) {
    return pose;
  }
  const double phase = Time::Now() * noise.frequency * 2 * kPi;
  const Vec3 shift = Vec3(Wobble(phase, 0), Wobble(phase, 1), 0) * noise.reach * noise.amplitudeGain;
  return {pose.position + pose.rotation * shift,
          pose.rotation * Euler(0, 0, Wobble(phase, 2) * noise.roll * noise.amplitudeGain)};
}

}  // namespace engine
