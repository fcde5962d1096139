#pragma once

#include <string>

#include "framework/popups/Popup.h"

namespace engine {
class Label;
}

/// A simulated rewarded video: one button counts as watching it, the other declines.
class PopupAdsReward : public Popup<PopupAdsReward> {
public:
  static void Show(std::string adType, Callback onWatched);

  void ButtonVideo();
  void ButtonClose() { Dismiss(); }

  Ref<Label> txtName;  ///< Shows the type of the advert.

private:
  void Init() override;

  std::string adType;
  Callback onWatched;
};
