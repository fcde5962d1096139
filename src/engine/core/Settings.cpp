#include "engine/core/Settings.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

Settings::Settings(const std::filesystem::path& folder)
    : path(folder / "settings.json"), backupPath(folder / "settings.json.bak") {
  if (auto stored = Read(path)) {
    values = std::move(*stored);
    return;
  }
  std::error_code ignored;
  holdsUnreadableFile = std::filesystem::exists(path, ignored);
  if (holdsUnreadableFile) {
    // Only a damaged file falls back on the backup: deleting the file is how a player starts afresh.
    values = Read(backupPath).value_or(Values());
    hasChanges = true;
    KeepUnreadableFileAside();
    Flush();
  }
}

std::optional<std::string> Settings::Get(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Settings::Set(const std::string& key, std::string value) {
  if (Get(key) != value) {
    values[key] = std::move(value);
    hasChanges = true;
  }
}

std::optional<std::string> Settings::GetFromBackup(const std::string& key) const {
  const auto backup = Read(backupPath);
  return backup && backup->contains(key) ? std::optional(backup->at(key)) : std::nullopt;
}

bool Settings::Flush() {
  if (!hasChanges) {
    return true;
  }
  if (holdsUnreadableFile && !KeepUnreadableFileAside()) {
    return false;
  }
  const std::string text =
      nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (const std::error_code error = ReplaceFile(path, text, backupPath)) {
    Log::Error("Cannot write {}: {}", path.string(), error.message());
    return false;
  }
  hasChanges = false;
  return true;
}

std::optional<Settings::Values> Settings::Read(const std::filesystem::path& file) {
  const auto json = ParseJson(ReadFile(file).value_or(""));
  if (!json.is_object()) {
    return std::nullopt;
  }
  Values stored;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      return std::nullopt;
    }
    stored[key] = value.get<std::string>();
  }
  return stored;
}

bool Settings::KeepUnreadableFileAside() {
  const std::filesystem::path aside = UnusedPath(path.string() + ".unreadable");
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  holdsUnreadableFile = error && error != std::errc::no_such_file_or_directory;
  if (holdsUnreadableFile) {
    Log::Error("{} is unreadable and cannot be moved aside: {}", path.string(), error.message());
  } else {
    Log::Error("{} is unreadable and was kept as {}; the backup serves, if there is one", path.string(),
               aside.filename().string());
  }
  return !holdsUnreadableFile;
}

}  // namespace engine
