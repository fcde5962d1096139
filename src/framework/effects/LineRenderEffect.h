/*
 * Holds the four line renderers of a beam, the object that contains them and a material set for
 * each colour. Show and Hide only switch that object, while the setters write to the lines without
 * asking whether it is active, so points, width and colour can be set on a hidden beam. No method
 * checks the references, so they must be assigned first.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/render/LineRenderer.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

// Red is 0, so a value-initialised colour is red.
enum class LineRenderEffectColor { Red = 0, Blue = 1, White = 2, Pink = 3, Green = 4 };

/// One colour's materials for the four layers.
struct LineRenderEffectMaterial {
  std::shared_ptr<const Material> MaskBeam;
  std::shared_ptr<const Material> FrontBeam;
  std::shared_ptr<const Material> BackBeam;
  std::shared_ptr<const Material> BackBeamSecond;
};

/// A beam of four lines laid over one another.
class LineRenderEffect : public Behaviour {
public:
  /// An unknown colour is red.
  void ChangeColor(LineRenderEffectColor color);
  void Show() { bg->SetActive(true); }
  void Hide() { bg->SetActive(false); }
  void SetPosition(int index, Vec3 point);
  void SetWidth(float startWidth, float endWidth);

  Ref<SceneObject> bg;  ///< Holds the lines.
  Ref<LineRenderer> maskBeam;
  Ref<LineRenderer> frontBeam;
  Ref<LineRenderer> backBeam;
  Ref<LineRenderer> backBeamSecond;
  LineRenderEffectMaterial redRenderEffectMaterial;
  LineRenderEffectMaterial blueRenderEffectMaterial;
  LineRenderEffectMaterial whiteRenderEffectMaterial;
  LineRenderEffectMaterial pinkRenderEffectMaterial;
  LineRenderEffectMaterial greenRenderEffectMaterial;

private:
  // Built from the fields at each call, so a line assigned later is included the next time a
  // position or width is set.
  std::array<Ref<LineRenderer>, 4> Lines() const { return {maskBeam, frontBeam, backBeam, backBeamSecond}; }
  const LineRenderEffectMaterial& MaterialsOf(LineRenderEffectColor color) const;
};

}  // namespace Tarvic::Framework
