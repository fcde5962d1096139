#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The whole file, or nothing when it cannot be read, is not a plain file or is larger than 256 MiB.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a failure or a kill at any step leaves the old content or the new, whole. Missing
/// folders are made.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// The first of `path`, `path`.2, `path`.3... that does not exist.
std::filesystem::path UnusedPath(const std::filesystem::path& path);

}  // namespace engine
