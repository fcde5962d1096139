#pragma once

#include "framework/popups/Popup.h"

/// Offers the stone-lucky booster: a short one for free, or a long one for a video.
class PopupStoneLucky : public Popup<PopupStoneLucky> {
public:
  /// How many times longer the video's booster lasts.
  static constexpr int kVideoFactor = 5;

  /// `onComplete` runs after either claim and after closing.
  static void Show(Callback onComplete = {});

  void Claim() { Grant(time_); }
  void ButtonVideo();
  void ButtonClose();

  int time_ = 300;  ///< Seconds of the free booster.

private:
  void Init() override;
  void Grant(int seconds);

  Callback onComplete;
};
