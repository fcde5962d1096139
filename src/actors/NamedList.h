#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvic::Framework {

/// A handful of shared records by name, in the order in which they were added.
template <class T>
class NamedList {
public:
  /// Null when there is none.
  std::shared_ptr<T> Find(std::string_view name) const {
    for (const Entry& entry : entries) {
      if (entry.name == name) {
        return entry.record;
      }
    }
    return nullptr;
  }

  /// The name must be new.
  std::shared_ptr<T> Add(std::string name, std::shared_ptr<T> record) {
    entries.push_back({std::move(name), record});
    return record;
  }

  /// `visit` may add records; they wait for the next round.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
      visit(*entries[i].record);
    }
  }

private:
  struct Entry {
    std::string name;
    std::shared_ptr<T> record;
  };

  std::vector<Entry> entries;
};

}  // namespace Tarvic::Framework
