#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Stored texts by key, in `settings.json` in the data folder. Reached through `Service<Settings>()`.
/// The engine flushes them after the pause and quit callbacks.
class Settings {
public:
  /// Reads the file. One that cannot be read is kept aside under another name, and the backup serves.
  explicit Settings(const std::filesystem::path& folder);

  std::optional<std::string> Get(const std::string& key) const;
  void Set(const std::string& key, std::string value);
  /// What the key held one flush earlier.
  std::optional<std::string> GetFromBackup(const std::string& key) const;

  /// Writes the changes, if any. On failure it logs, leaves the old file whole and tries again next time.
  bool Flush();

private:
  using Values = std::map<std::string, std::string>;

  static std::optional<Values> Read(const std::filesystem::path& file);
  bool KeepUnreadableFileAside();

  std::filesystem::path path;
  std::filesystem::path backupPath;
  Values values;
  bool hasChanges = false;
  bool holdsUnreadableFile = false;
};

}  // namespace engine
