/*
 * Encodes the picture as PNG into one fixed file and decodes it from there again, so each
 * successful save replaces the picture before it.
 */
#include "services/ScreenshotManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"

std::filesystem::path ScreenshotManager::GetFullPath() const {
  return Engine::Config().dataFolder / "Screenshot_invite.png";
}

void ScreenshotManager::SaveTexture2D(const Texture& texture) const {
  const std::vector<std::uint8_t> png = texture.EncodePng();
  // A failed write is only logged, so the caller gets no sign of it.
  if (const auto error = ReplaceFile(GetFullPath(), std::string(png.begin(), png.end()))) {
    Log::Error("Cannot write {}: {}", GetFullPath().string(), error.message());
  }
}

std::shared_ptr<Texture> ScreenshotManager::LoadTexture2D() const {
  const std::optional<std::string> png = ReadFile(GetFullPath());
  return png ? Texture::DecodePng(std::vector<std::uint8_t>(png->begin(), png->end())) : nullptr;
}
