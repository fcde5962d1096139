/*
 * Loads and saves each record as a whole file at the path that PathOf makes from its key.
 */
#include "platform/local/FileRecordStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace platform {

std::optional<std::string> FileRecordStore::Load(const std::string& key) {
  return engine::ReadFile(PathOf(key));
}

void FileRecordStore::Save(const std::string& key, std::string_view text) {
  // A missing record never equals `text`, so even an empty one gets written.
  if (Load(key) == text) {
    return;  // Spares the disk two syncs.
  }
  if (const std::error_code error = engine::ReplaceFile(PathOf(key), text)) {
    engine::Log::Error("Cannot write {}: {}", PathOf(key).string(), error.message());
  }
}

}  // namespace platform
