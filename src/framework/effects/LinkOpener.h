#pragma once

#include "engine/ui/Pointer.h"
#include "framework/Prelude.h"

/// Opens the web address of the link that is clicked in the label on its object.
class LinkOpener : public Behaviour, public IPressHandler {
private:
  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;
};
