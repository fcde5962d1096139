#pragma once

#include <string>

namespace platform {

/// What one advert earned.
struct AdRevenue {
  enum class Source { Mediation, AppOpen };

  Source source = Source::Mediation;
  double revenue = 0;
  std::string currency;
  std::string network = {};
  std::string unit = {};
  std::string placement = {};
};

/// Collects advert revenue.
class Attribution {
public:
  virtual ~Attribution() = default;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace platform
