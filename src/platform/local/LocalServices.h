#pragma once

#include <filesystem>

#include "platform/local/ServiceSettings.h"

namespace platform {

struct LocalServiceOptions {
  std::filesystem::path servicesFile = {};  ///< Laid over the shipped services.json, when given.
  RemoteValues remoteOverrides = {};        ///< Hold for this run, whatever is fetched.
};

/// Provides every platform interface to the running engine, with files in its data folder. Call it before the
/// first scene. The services read the returned settings as they go, so a test can change them at any time.
ServiceSettings& InstallLocalServices(const LocalServiceOptions& options = {});

}  // namespace platform
