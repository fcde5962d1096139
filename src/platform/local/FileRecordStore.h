/*
 * Declares a record store that maps each key to a file in the folder given at construction.
 */
#pragma once

#include <filesystem>
#include <utility>

#include "platform/RecordStore.h"

namespace platform {

/// One file for each key.
class FileRecordStore final : public RecordStore {
public:
  explicit FileRecordStore(std::filesystem::path folder) : folder(std::move(folder)) {}

  std::optional<std::string> Load(const std::string& key) override;
  void Save(const std::string& key, std::string_view text) override;

private:
  // The key "save" gives the file `save.record`, directly inside `folder`.
  std::filesystem::path PathOf(const std::string& key) const { return folder / (key + ".record"); }

  std::filesystem::path folder;
};

}  // namespace platform
