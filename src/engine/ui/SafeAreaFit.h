#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Keeps its rectangle's anchors on the screen's safe area. Its parent must cover the screen.
class SafeAreaFit : public Control {
protected:
  void OnActivate() override;
  void OnFrame() override;
};

}  // namespace engine
