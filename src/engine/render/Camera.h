#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

/// Looks along its transform's z axis, whatever its scale. Screen points are pixels from the bottom left,
/// with z the distance in front of the camera in world units.
class Camera : public Behaviour {
public:
  /// The first active camera whose `isMain` is set, or none.
  static Ref<Camera> Main();

  bool isMain = false;
  bool orthographic = false;
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float orthographicSize = 5;  ///< Half the height of the view.
  float nearClip = 0.3f;
  float farClip = 1000;
  LayerMask layerMask = kAllLayers;
  float depth = 0;            ///< A camera of greater depth draws later.
  Rect viewport{0, 0, 1, 1};  ///< In fractions of the screen. A target texture is always filled.
  /// Unset draws over what earlier cameras left. A preview wants kClear.
  std::optional<Color> clearColor = kBlack;
  std::shared_ptr<RenderTexture> targetTexture;  ///< Null draws to the screen.
  /// In 1920ths of the screen's height, however far away a thing is. Small previews get a thinner line.
  float outlineWidth = 5;
  /// See Mesh::closeUp. Worth its triangles for one model on show, but not in a fight.
  bool showsCloseUps = false;

  /// The viewport in pixels, or all of the target texture.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  /// Half the height of the view at a distance in front of the camera.
  float HalfHeightAt(float distance) const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

protected:
  void OnActivate() override;
};

}  // namespace engine
