#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Stored texts by key, in `settings.json` in the data folder. Reached through `Service<Settings>()`.
/// The engine flushes them after the pause and quit callbacks. A copy that is kept aside is never replaced:
/// each takes the first name of `settings.json.unreadable`, `settings.json.unreadable.2`... that is free.
class Settings {
public:
  /// Reads the file. One that cannot be read is kept aside under another name, and the backup serves.
  explicit Settings(const std::filesystem::path& folder);

  std::optional<std::string> Get(const std::string& key) const;
  void Set(const std::string& key, std::string value);
  /// What the key held one flush earlier. A backup that cannot be read is kept aside first, so that no flush
  /// replaces it.
  std::optional<std::string> GetFromBackup(const std::string& key);
  /// For a file that reads but holds something that cannot be used: it is kept aside as an unreadable one is,
  /// so that no flush copies it over the backup. Its values stay, to be changed and written by the next
  /// flush.
  void KeepFileAside();
  /// Likewise, and the backup's values serve in its place.
  void UseBackup();

  /// Writes the changes, if any. On failure it logs, leaves the old file whole and tries again next time.
  /// A backup that cannot be written is logged, and does not stop the file itself.
  bool Flush();

private:
  using Values = std::map<std::string, std::string>;

  /// The text values of a file that holds a JSON object. `doubtful` receives the keys of the others, and
  /// those that the object gives more than once, which the game never writes; of such a key the last text
  /// serves.
  static std::optional<Values> Read(const std::filesystem::path& file,
                                    std::vector<std::string>* doubtful = nullptr);
  std::optional<Values> ReadBackup();
  /// Moves the file aside before the next write; until it is moved, nothing is written.
  bool MoveFileAside(std::string_view why);
  bool MoveFileAsideIfThere(std::string_view why);

  std::filesystem::path path;
  std::filesystem::path backupPath;
  Values values;
  bool hasChanges = false;
  /// Why the file must still be moved aside, or empty.
  std::string fileToKeepAside;
};

}  // namespace engine
