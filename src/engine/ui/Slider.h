#pragma once

#include "engine/core/HandlerChain.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Shows a value from 0 at its left edge to 1 at its right. A finger sets it only through a graphic that
/// takes touches; without one it is a plain bar.
class Slider : public Control, public IPressHandler, public IDragHandler {
public:
  Ref<Image> fill;            ///< Optional; its fill amount follows the value.
  Ref<RectTransform> handle;  ///< Optional; anchored across its parent by the value.
  bool interactable = true;
  HandlerChain<float> onValueChanged;

  float Value() const { return value; }
  /// Clamps to 0..1.
  void SetValue(float newValue);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  float DragThreshold() const override { return 0; }
  void OnDrag(const PointerEvent& event) override;

protected:
  void OnActivate() override;

private:
  void ShowValue();

  float value = 0;
};

}  // namespace engine
