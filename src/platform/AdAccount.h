#pragma once

#include <string>
#include <vector>

namespace platform {

/// The keys and advert units of the game's advertising account. They are settings: never log them.
struct AdAccount {
  std::string mediationKey;
  std::string secondNetworkKey;
  std::string bannerUnit;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::vector<std::string> appOpenUnits;  ///< One for each tier, best paying first.
};

}  // namespace platform
