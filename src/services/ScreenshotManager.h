#pragma once

#include <filesystem>
#include <memory>

#include "framework/util/Singleton.h"

namespace engine {
class Texture;
}

/// Keeps one picture, for invitations, in the data folder.
class ScreenshotManager : public SingletonDontDestroy<ScreenshotManager> {
public:
  std::filesystem::path GetFullPath() const;
  void SaveTexture2D(const Texture& texture) const;
  /// Null when no picture was saved.
  std::shared_ptr<Texture> LoadTexture2D() const;
};
