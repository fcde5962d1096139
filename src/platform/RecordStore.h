#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Keeps records apart from the stored settings, one under each key.
class RecordStore {
public:
  virtual ~RecordStore() = default;

  virtual std::optional<std::string> Load(const std::string& key) = 0;
  /// A failure is logged, and leaves the record as it was.
  virtual void Save(const std::string& key, std::string_view text) = 0;
};

}  // namespace platform
