#pragma once

#include <string>

#include "framework/popups/Popup.h"

namespace engine {
class Label;
}

/// Shows one line of text and closes itself. A new text replaces the old one and starts the wait again.
class PopupNotification : public Popup<PopupNotification> {
public:
  static void Show(std::string content);

  void ButtonOk() { Dismiss(); }

  Ref<Label> txtContent;
  float timeDelay = 2.5f;  ///< Real seconds, so that a toast also closes while time stands still.

private:
  void Init() override;

  std::string content;
};
