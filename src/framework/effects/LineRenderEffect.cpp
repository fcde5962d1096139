/*
 * Recolours, moves and resizes a beam that is drawn as four line renderers. Position and width go
 * to all four through Lines(), which keeps the layers on one path, while ChangeColor picks one
 * material set and gives each layer its own material from it.
 */
#include "framework/effects/LineRenderEffect.h"

namespace Tarvic::Framework {

void LineRenderEffect::ChangeColor(LineRenderEffectColor color) {
  // A reference to one of this component's own fields, so choosing a set copies no shared
  // pointers; only the four assignments below do.
  const LineRenderEffectMaterial& materials = MaterialsOf(color);
  maskBeam->material = materials.MaskBeam;
  frontBeam->material = materials.FrontBeam;
  backBeam->material = materials.BackBeam;
  backBeamSecond->material = materials.BackBeamSecond;
}

void LineRenderEffect::SetPosition(int index, Vec3 point) {
  for (const Ref<LineRenderer>& line : Lines()) {
    line->SetPosition(index, point);
  }
}

void LineRenderEffect::SetWidth(float startWidth, float endWidth) {
  for (const Ref<LineRenderer>& line : Lines()) {
    line->startWidth = startWidth;
    line->endWidth = endWidth;
  }
}

const LineRenderEffectMaterial& LineRenderEffect::MaterialsOf(LineRenderEffectColor color) const {
  switch (color) {
    case LineRenderEffectColor::Blue:
      return blueRenderEffectMaterial;
    case LineRenderEffectColor::White:
      return whiteRenderEffectMaterial;
    case LineRenderEffectColor::Pink:
      return pinkRenderEffectMaterial;
    case LineRenderEffectColor::Green:
      return greenRenderEffectMaterial;
    default:
      return redRenderEffectMaterial;
  }
}

}  // namespace Tarvic::Framework
