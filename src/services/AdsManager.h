#pragma once

#include <string>

#include "framework/util/Singleton.h"

/// The manager of a second advert network, which has no adverts: its videos are only simulated.
class AdsManager : public SingletonDontDestroy<AdsManager> {
public:
  bool InterstitialAvailable() const { return false; }
  bool RewardedAvailable() const { return false; }

  /// `onWatched` runs if the player takes the simulated video.
  void ShowRewardedAd(std::string adType, Callback onWatched);

  const std::string& AppKey() const;
};
