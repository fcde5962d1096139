#pragma once

#include "engine/ui/Control.h"
#include "services/popups/PopupBlockOperation.h"

/// Keeps the invitation to start out of sight while a tutorial map's introduction would swallow the tap.
class StartPrompt : public Behaviour {
public:
  Ref<AlphaGroup> look;

private:
  void OnLateFrame() override { look->alpha = PopupBlockOperation::Instance() ? 0 : 1; }
};
