#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

/// Rows by key. Walking it gives (key, row) pairs in the order in which they were added.
template <class Row>
class RowMap {
public:
  /// False, and no change, when the key is taken.
  bool Add(int key, Row row) {
    if (!positions.try_emplace(key, rows.size()).second) {
      return false;
    }
    rows.emplace_back(key, std::move(row));
    return true;
  }

  const Row* Find(int key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &rows[found->second].second;
  }

  void Clear() { *this = {}; }
  int Count() const { return static_cast<int>(rows.size()); }

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

private:
  std::vector<std::pair<int, Row>> rows;
  std::unordered_map<int, std::size_t> positions;
};
