#pragma once

#include "framework/Prelude.h"

namespace engine {
class Image;
}

namespace Tarvic::Framework {

/// The dimming image behind a full popup. `OnOpacityMaskChanged` shows and clears it.
class Mask : public Behaviour {
private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void SetOpaque(bool isOpaque);

  Ref<Image> img;
  Color defaultColor;
  Color hideColor;
};

}  // namespace Tarvic::Framework
