#pragma once

#include <optional>

#include "engine/paint/Sprite.h"
#include "engine/tween/Tween.h"
#include "meta/Controls.h"
#include "meta/tutorial/StepData.h"

/// The darkness of a lesson, with a spotlight at this object's position and of its scale.
class HoleMask : public Behaviour {
public:
  /// Closes in on the data's position. Without data nothing is darkened.
  void SetData(const std::optional<HoleMaskData>& data);
  /// Opens the hole beyond the edges of the screen.
  void Hide();

  Ref<SceneObject> bg;  ///< The darkening layer.
  Ref<Image> imgHoleMask;
  SpritePtr material_Circle;
  SpritePtr material_Retangle;

private:
  void OnLateFrame() override;
  void MoveTo(Vec2 position);

  Tween tween;
  Ref<Transform> followed;
};
