#pragma once

#include <string>

#include "framework/util/Singleton.h"

/// The game shares nothing: both requests are accepted and dropped.
class ShareManager : public SingletonDontDestroy<ShareManager> {
public:
  void ShareText(const std::string& /*text*/) {}
  void SharePicture(const std::string& /*text*/, const std::string& /*path*/) {}
};
