#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/DateTime.h"

namespace platform {

/// A file of one JSON object to a line. A full one is renamed to `name`.old, so two files bound its size.
/// A failure to write is logged once and otherwise ignored. A link in the file's place is replaced by a file.
class Journal {
public:
  static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

  explicit Journal(std::filesystem::path path) : file(std::move(path)) {}

  /// Notes a call to a service, here and in the engine's call log.
  void Record(std::string_view service, std::string_view name);
  void Record(std::string_view service, std::string_view name, const nlohmann::json& args);

  void Clear();

  /// As 2026-01-05T10:00:00, in local time.
  static std::string TimeText(engine::DateTime time);

private:
  void Append(const std::string& line);
  std::filesystem::path OldFile() const { return file.string() + ".old"; }

  std::filesystem::path file;
  bool hasFailed = false;
};

}  // namespace platform
