#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// What these write goes under the name itself: a link in its place is replaced or left alone, never followed.

/// The whole file, or nothing when it cannot be read, is not a plain file or is larger than 256 MiB. A link
/// is read through, since reading what it leads to harms nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a failure or a kill at any step leaves the old content or the new, whole. A plain
/// file keeps its permissions; a new one, or one in place of anything else, takes those of the plain file
/// `modeOf` if it is given, else 0644 less the umask. Missing folders are made.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content,
                                          const std::filesystem::path& modeOf = {});

/// Adds to the end of a plain file, which is made if it is missing. Anything else in its place is left as it
/// is, and answers an error.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, std::string_view content);

/// The first of `path`, `path`.2, `path`.3... that does not exist. A link counts, even one that leads
/// nowhere.
std::filesystem::path UnusedPath(const std::filesystem::path& path);

}  // namespace engine
