#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// A scroll view that moves only while a finger that went down on the interface is down, and follows the
/// middle of all fingers.
class Scroll : public ScrollView {
public:
  Vec2 MultiTouchPosition() const;
  /// The latest of the fingers on the interface, or none.
  Ref<Finger> GetMinFinger() const { return uiFingers.empty() ? nullptr : uiFingers.back(); }

  void OnFingerDown(Finger& finger);
  void OnFingerUp(Finger& finger);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

protected:
  void OnActivate() override;
  void OnDeactivate() override;

private:
  std::vector<Ref<Finger>> uiFingers;
  Ref<Finger> curFinger;
};

}  // namespace Tarvic::Framework
