#pragma once

#include "framework/popups/Popup.h"

/// The knock-out banner of both fight modes. It stays until it is dismissed.
class PopupRagdollKO : public Popup<PopupRagdollKO> {
public:
  void ButtonClose() { Dismiss(); }
  void UpdateUI(bool /*isWin*/) {}

private:
  void Init() override;
};
