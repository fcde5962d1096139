/*
 * Keeps a map of texts in memory and mirrors it in a JSON file, with that file's previous text as
 * a backup. Construction loads the file and repairs it from the backup where it can; `Set` only
 * changes memory, and `Flush` does the writing. A file with unusable content must be renamed
 * before it is written over, so a failed rename is remembered in `fileToKeepAside` and `Flush`
 * retries it first.
 */
#include "engine/core/Settings.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

Settings::Settings(const std::filesystem::path& folder)
    : path(folder / "settings.json"), backupPath(folder / "settings.json.bak") {
  std::vector<std::string> doubtful;
  if (auto stored = Read(path, &doubtful)) {
    values = std::move(*stored);
    if (!doubtful.empty() && MoveFileAsideIfThere("holds values that are not texts, or keys given twice")) {
      // Only the doubtful keys come from the backup. One that the backup lacks keeps whatever text
      // `Read` stored for it, or stays absent.
      const Values backup = ReadBackup().value_or(Values());
      for (const std::string& key : doubtful) {
        if (backup.contains(key)) {
          values[key] = backup.at(key);
        }
      }
      Flush();
    }
    return;
  }
  if (MoveFileAsideIfThere("is unreadable")) {
    values = ReadBackup().value_or(Values());
    Flush();
  }
}

std::optional<std::string> Settings::Get(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Settings::Set(const std::string& key, std::string value) {
  // A missing key differs even from an empty text and is stored; an equal value causes no write.
  if (Get(key) != value) {
    values[key] = std::move(value);
    hasChanges = true;
  }
}

std::optional<std::string> Settings::GetFromBackup(const std::string& key) {
  const auto backup = ReadBackup();
  return backup && backup->contains(key) ? std::optional(backup->at(key)) : std::nullopt;
}

void Settings::KeepFileAside() {
  MoveFileAsideIfThere("holds what cannot be used");
}

void Settings::UseBackup() {
  // Without a readable backup the current values stay.
  if (auto backup = ReadBackup()) {
    values = std::move(*backup);
  }
  MoveFileAsideIfThere("holds what cannot be used");
  // Set here too, because with no file to move nothing else would mark the values for writing.
  hasChanges = true;
  Flush();
}

bool Settings::Flush() {
  if (!hasChanges) {
    return true;
  }
  // The copy matters: `MoveFileAside` takes a view and assigns to `fileToKeepAside`, which the
  // view would otherwise point into.
  if (!fileToKeepAside.empty() && !MoveFileAside(std::string(fileToKeepAside))) {
    return false;
  }
  // Invalid UTF-8 is replaced instead of making `dump` throw.
  const std::string text =
      nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The old text becomes the backup only once the new one is whole, so that a full disk leaves both alone.
  const std::optional<std::string> old = ReadFile(path);
  if (const std::error_code error = ReplaceFile(path, text)) {
    Log::Error("Cannot write {}: {}", path.string(), error.message());
    return false;
  }
  // Cleared before the backup is tried, since a failed backup does not make the file unwritten.
  // With no old text, as after a move aside, the existing backup stays.
  hasChanges = false;
  // A new backup is as private as the file that it copies.
  if (const std::error_code error = old ? ReplaceFile(backupPath, *old, path) : std::error_code()) {
    Log::Warning("Cannot keep a backup as {}: {}", backupPath.string(), error.message());
  }
  return true;
}

std::optional<Settings::Values> Settings::Read(const std::filesystem::path& file,
                                               std::vector<std::string>* doubtful) {
  std::vector<std::string> repeated;
  const auto json = ParseJson(ReadFile(file).value_or(""), doubtful ? &repeated : nullptr);
  if (!json.is_object()) {
    return std::nullopt;
  }
  Values stored;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      stored[key] = value.get<std::string>();
    } else if (doubtful) {
      doubtful->push_back(key);
    }
  }
  // Every value here is a text, so a repeated key is one of the object's own. One that is not a plain word
  // comes quoted.
  for (const std::string& place : repeated) {
    // A place given as `"a b"`, quotes included, parses to the key `a b`; a plain `volume` is used
    // as it stands.
    const auto quoted = place.starts_with('"') ? ParseJson(place) : nlohmann::json();
    doubtful->push_back(quoted.is_string() ? quoted.get<std::string>() : place);
  }
  return stored;
}

std::optional<Settings::Values> Settings::ReadBackup() {
  std::optional<Values> backup = Read(backupPath);
  std::error_code error;
  if (!backup && std::filesystem::is_regular_file(backupPath, error)) {
    const std::filesystem::path aside = UnusedPath(backupPath.string() + ".unreadable");
    std::filesystem::rename(backupPath, aside, error);
    Log::Error("{} is unreadable and {} {}", backupPath.string(), error ? "cannot be kept as" : "was kept as",
               aside.filename().string());
  }
  return backup;
}

bool Settings::MoveFileAsideIfThere(std::string_view why) {
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) {
    return false;
  }
  MoveFileAside(why);
  return true;
}

bool Settings::MoveFileAside(std::string_view why) {
  const std::filesystem::path aside = UnusedPath(path.string() + ".unreadable");
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  // A file that has vanished needs no keeping, so it counts as moved.
  const bool kept = !error || error == std::errc::no_such_file_or_directory;
  fileToKeepAside = kept ? "" : why;
  // Without this `Flush` would return early and write no replacement.
  hasChanges = true;
  if (kept) {
    Log::Error("{} {} and was kept as {}", path.string(), why, aside.filename().string());
  } else {
    Log::Error("{} {} and cannot be moved aside: {}", path.string(), why, error.message());
  }
  return kept;
}

}  // namespace engine
