#include "meta/tutorial/HoleMask.h"

#include "engine/ui/Image.h"

namespace {

constexpr float kOpenScale = 50;

}  // namespace

void HoleMask::SetData(const std::optional<HoleMaskData>& data) {
  Hide();
  if (!data) {
    bg->SetActive(false);
    return;
  }
  imgHoleMask->SetEnabled(true);
  followed = data->point;
  MoveTo(data->Position());
  tween = TweenScale(transform(), {data->scale_x, data->scale_y, 0}, data->duration);
  imgHoleMask->sprite = data->holeMaskType == HoleMaskType::Retangle ? material_Retangle : material_Circle;
}

void HoleMask::Hide() {
  tween.Kill();
  followed = {};
  bg->SetActive(true);
  transform().SetLocalScale(kOpenScale);
  // Wide open it would be a clear picture over the whole screen, which is dear to draw.
  imgHoleMask->SetEnabled(false);
}

void HoleMask::OnLateFrame() {
  if (followed) {
    MoveTo(followed->Position());
  }
}

void HoleMask::MoveTo(Vec2 position) {
  transform().SetPosition({position, transform().Position().z});
}
