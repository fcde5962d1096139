/*
 * Switches an image between its own colour and the same colour at zero alpha, as an event tells it
 * to while it is active.
 */
#include "framework/popups/Mask.h"

#include "engine/ui/Image.h"
#include "framework/events/GameEvents.h"

namespace Tarvic::Framework {

void Mask::OnCreate() {
  img = object().Get<Image>();
  if (img) {
    defaultColor = img->color;
    // Derived from the colour set in the scene, so showing the mask again restores the original
    // alpha.
    hideColor = defaultColor.WithAlpha(0);
  }
}

void Mask::OnActivate() {
  Server::Get<OnOpacityMaskChanged>().AddListener(this, &Mask::SetOpaque);
}

void Mask::OnDeactivate() {
  Server::Get<OnOpacityMaskChanged>().RemoveListener(this, &Mask::SetOpaque);
}

void Mask::SetOpaque(bool isOpaque) {
  if (img) {
    img->color = isOpaque ? defaultColor : hideColor;
  }
}

}  // namespace Tarvic::Framework
