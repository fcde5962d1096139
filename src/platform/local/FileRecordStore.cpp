#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/RecordStore.h"

namespace platform {
namespace {

/// One file for each key.
class FileRecordStore final : public RecordStore {
public:
  std::optional<std::string> Load(const std::string& key) override { return engine::ReadFile(PathOf(key)); }

  void Save(const std::string& key, std::string_view text) override {
    if (Load(key) == text) {
      return;  // Spares the disk two syncs.
    }
    if (const std::error_code error = engine::ReplaceFile(PathOf(key), text)) {
      engine::Log::Error("Cannot write {}: {}", PathOf(key).string(), error.message());
    }
  }

private:
  static std::filesystem::path PathOf(const std::string& key) {
    return engine::Engine::Config().dataFolder / (key + ".record");
  }
};

}  // namespace

RecordStore& RecordStore::Current() {
  RecordStore* provided = engine::FindService<RecordStore>();
  return provided ? *provided : engine::Provide<RecordStore, FileRecordStore>();
}

}  // namespace platform
