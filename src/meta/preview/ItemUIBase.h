#pragma once

#include <memory>
#include <string>

#include "framework/Prelude.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace Tarvic::Framework {

/// The root of a preview rig: a model with a camera of its own, which is active while any image views it.
class ItemUIBase : public Behaviour {
public:
  /// Puts the model of that path under `objBase`.
  void LoadData(const std::string& path);
  void SetRenderTexture(std::shared_ptr<RenderTexture> texture);
  /// The camera's target, which `ResetRenderTexture` leaves alone.
  std::shared_ptr<RenderTexture> GetRenderTexture() const;
  void ResetRenderTexture() { renderTexture.reset(); }
  void AddCountShow() { ++countShow; }
  /// Switches the rig off with its last viewer.
  void RemoveCountShow();

  Ref<Camera> camera;
  bool isLoadData = true;  ///< Off for a rig whose template holds its model.
  Ref<SceneObject> objBase;

protected:
  Ref<SceneObject> objItem;  ///< The loaded model, if any.

private:
  int countShow = 0;
  std::shared_ptr<RenderTexture> renderTexture;
};

}  // namespace Tarvic::Framework
