#include "engine/camera/CameraDirector.h"

#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraDirector::OnActivate() {
  Use<CameraRig>().director = this;
}

void CameraDirector::Direct(std::span<const Ref<VirtualCamera>> cameras) {
  const Camera& camera = *object().Get<Camera>();
  const Vec2 halfView = Vec2(camera.Aspect(), 1) * camera.HalfHeightAt(1);

  // Those in waiting move too, so that they are on their mark when their turn comes.
  Ref<VirtualCamera> best;
  CameraPose pose;
  for (const Ref<VirtualCamera>& candidate : cameras) {
    const CameraPose its = candidate->Advance(halfView);
    if (!best || candidate->priority >= best->priority) {
      best = candidate;
      pose = its;
    }
  }
  if (!best) {
    live = nullptr;
    return;
  }

  // Starting from what is on the screen keeps an interrupted blend smooth.
  if (best != live && hasStarted) {
    blendFrom = {transform().Position(), transform().Rotation()};
    blendLeft = blendSeconds;
  }
  live = best;
  hasStarted = true;

  blendLeft -= Time::RealDelta();
  if (IsBlending()) {
    const float progress = Eased(blendEase, Clamp01(1 - blendLeft / blendSeconds));
    pose = {Lerp(blendFrom.position, pose.position, progress),
            Lerp(blendFrom.rotation, pose.rotation, progress)};
  }
  transform().SetPosition(pose.position);
  transform().SetRotation(pose.rotation);
}

}  // namespace engine
