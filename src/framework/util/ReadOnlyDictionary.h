#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

namespace Tarvic::Framework {

/// A view of a dictionary that refuses every change. It sees changes made to the dictionary itself, which
/// must outlive it.
template <class TKey, class TValue>
class ReadOnlyDictionary {
public:
  using Pair = std::pair<TKey, TValue>;

  explicit ReadOnlyDictionary(const std::map<TKey, TValue>& dictionary) : _dictionary(dictionary) {}
  explicit ReadOnlyDictionary(std::map<TKey, TValue>&&) = delete;

  int Count() const { return static_cast<int>(_dictionary.size()); }
  bool IsReadOnly() const { return true; }
  bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
  bool Contains(const Pair& pair) const {
    return ContainsKey(pair.first) && (*this)[pair.first] == pair.second;
  }
  /// Throws `std::out_of_range` for a missing key.
  const TValue& operator[](const TKey& key) const { return _dictionary.at(key); }
  /// Leaves `value` alone for a missing key.
  bool TryGetValue(const TKey& key, TValue& value) const {
    const auto found = _dictionary.find(key);
    if (found != _dictionary.end()) {
      value = found->second;
    }
    return found != _dictionary.end();
  }

  auto Keys() const { return std::views::keys(_dictionary); }
  auto Values() const { return std::views::values(_dictionary); }
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }
  /// Throws `std::out_of_range` when the pairs do not fit from `index` on.
  void CopyTo(std::span<Pair> array, int index) const {
    if (index < 0 || index + _dictionary.size() > array.size()) {
      throw std::out_of_range("ReadOnlyDictionary::CopyTo");
    }
    std::copy(begin(), end(), array.begin() + index);
  }

  // Each throws `std::logic_error`.
  void Add(const TKey&, const TValue&) { Refuse(); }
  void Add(const Pair&) { Refuse(); }
  void Set(const TKey&, const TValue&) { Refuse(); }
  void Remove(const TKey&) { Refuse(); }
  void Remove(const Pair&) { Refuse(); }
  void Clear() { Refuse(); }

private:
  [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }

  const std::map<TKey, TValue>& _dictionary;
};

}  // namespace Tarvic::Framework
