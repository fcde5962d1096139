#pragma once

#include "framework/popups/Popup.h"
#include "meta/Controls.h"

/// Tells of a failed merge and gives one item as a consolation. Merges never fail at present.
class PopupMergeFail : public Popup<PopupMergeFail> {
public:
  static void Show(Callback onMakeMore, Callback onPlay);

  void ButtonMakeMore();
  void ButtonPlay();
  void ButtonClose() { Dismiss(); }

  Ref<RawImage> imgIcon;
  Ref<ItemUILoader> itemUILoader;
  Ref<Label> txtNumber;

private:
  void Init() override;

  Callback onMakeMore;
  Callback onPlay;
};
