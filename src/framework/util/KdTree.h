#pragma once

#include <algorithm>
#include <limits>
#include <ranges>
#include <vector>

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Components by world position, for nearest-neighbour searches. Positions are read as they are now, but the
/// tree keeps its shape: after items have moved, a search may miss the nearest until `UpdatePositions`.
/// Remove an item before destroying it. Indexes and enumeration follow the order of insertion.
template <class T>
class KdTree {
public:
  /// With `just2D` only x and z count.
  explicit KdTree(bool just2D = false) : _just2D(just2D) {}

  int Count() const { return static_cast<int>(nodes.size()); }
  bool IsReadOnly() const { return false; }
  /// Throws `std::out_of_range`, as `RemoveAt` does.
  Ref<T> operator[](int key) const { return nodes.at(key).component; }
  auto begin() const { return Iterator{this, 0}; }
  auto end() const { return std::default_sentinel; }
  std::vector<Ref<T>> ToList() const;

  void Add(Ref<T> item);
  void AddAll(const std::vector<Ref<T>>& items);
  void RemoveAt(int i);
  void RemoveAll(auto matches) {
    std::erase_if(nodes, [&](const KdNode& node) { return matches(node.component); });
    UpdatePositions();
  }
  void Clear() { nodes.clear(); }

  Ref<T> Find(auto matches) const {
    const auto found = std::ranges::find_if(nodes, matches, &KdNode::component);
    return found == nodes.end() ? Ref<T>() : found->component;
  }
  KdTree FindAll(auto matches) const {
    KdTree found(_just2D);
    for (const Ref<T>& item : *this) {
      if (matches(item)) {
        found.Add(item);
      }
    }
    return found;
  }
  int CountAll(auto matches) const {
    return static_cast<int>(std::ranges::count_if(nodes, matches, &KdNode::component));
  }

  /// Rebuilds the tree from the present positions.
  void UpdatePositions();
  /// The same, at most `rate` times to the second of game time.
  void UpdatePositions(float rate);

  /// Absent for an empty tree. Of two equally near, the one visited first.
  Ref<T> FindClosest(Vec3 position);
  /// Every item that the search for the closest visits, in that order.
  std::vector<Ref<T>> FindClose(Vec3 position);

  /// Running averages of the nodes visited by a search, and of the depth of what it found.
  float AverageSearchLength() const { return averageSearchLength; }
  float AverageSearchDeep() const { return averageSearchDeep; }

private:
  static constexpr int kNone = -1;

  struct KdNode {
    Ref<T> component;
    int level = 0;
    int left = kNone;
    int right = kNone;
  };

  /// By index, so that items added on the way are met too.
  struct Iterator {
    Ref<T> operator*() const { return (*tree)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= tree->Count(); }

    const KdTree* tree;
    int index;
  };

  /// From a node's item to a point, without the axis that does not count.
  Vec3 Offset(const KdNode& node, Vec3 point) const {
    return (point - node.component->transform().Position()) * Vec3(1, _just2D ? 0 : 1, 1);
  }
  int AxisOf(const KdNode& node) const { return _just2D ? node.level % 2 * 2 : node.level % 3; }

  std::vector<KdNode> nodes;  ///< In order of insertion; the first is the root.
  std::vector<int> _open;     ///< The nodes that the last search visited.
  bool _just2D;
  double _LastUpdate = -1;
  float averageSearchLength = 0;
  float averageSearchDeep = 0;
};

template <class T>
std::vector<Ref<T>> KdTree<T>::ToList() const {
  const auto items = nodes | std::views::transform(&KdNode::component);
  return {items.begin(), items.end()};
}

template <class T>
void KdTree<T>::Add(Ref<T> item) {
  const Vec3 position = item->transform().Position();
  int level = 0;
  if (!nodes.empty()) {
    int root = 0;
    int* link = &root;
    for (; *link != kNone; ++level) {
      KdNode& node = nodes[*link];
      link = Offset(node, position)[AxisOf(node)] < 0 ? &node.left : &node.right;
    }
    *link = Count();
  }
  nodes.push_back({item, level});
}

template <class T>
void KdTree<T>::AddAll(const std::vector<Ref<T>>& items) {
  for (const Ref<T>& item : items) {
    Add(item);
  }
}

template <class T>
void KdTree<T>::RemoveAt(int i) {
  if (i < 0 || i >= Count()) {
    throw std::out_of_range("KdTree::RemoveAt");
  }
  nodes.erase(nodes.begin() + i);
  UpdatePositions();
}

template <class T>
void KdTree<T>::UpdatePositions() {
  const std::vector<Ref<T>> items = ToList();
  Clear();
  AddAll(items);
}

template <class T>
void KdTree<T>::UpdatePositions(float rate) {
  if ((Time::Now() - _LastUpdate) * rate >= 1) {
    _LastUpdate = Time::Now();
    UpdatePositions();
  }
}

template <class T>
Ref<T> KdTree<T>::FindClosest(Vec3 position) {
  _open.clear();
  if (nodes.empty()) {
    return {};
  }
  const auto visit = [&](int index) {
    if (index != kNone) {
      _open.push_back(index);
    }
  };
  const KdNode* best = &nodes.front();
  float bestDistance = std::numeric_limits<float>::max();
  visit(0);
  for (size_t i = 0; i < _open.size(); ++i) {
    const KdNode& node = nodes[_open[i]];
    const Vec3 offset = Offset(node, position);
    if (SquaredLength(offset) < bestDistance) {
      best = &node;
      bestDistance = SquaredLength(offset);
    }
    const float side = offset[AxisOf(node)];
    visit(side < 0 ? node.left : node.right);
    if (side * side < bestDistance) {
      visit(side < 0 ? node.right : node.left);
    }
  }
  averageSearchLength = (_open.size() + 99 * averageSearchLength) / 100;
  averageSearchDeep = (best->level + 99 * averageSearchDeep) / 100;
  return best->component;
}

template <class T>
std::vector<Ref<T>> KdTree<T>::FindClose(Vec3 position) {
  FindClosest(position);
  std::vector<Ref<T>> visited;
  for (const int index : _open) {
    visited.push_back(nodes[index].component);
  }
  return visited;
}

}  // namespace Tarvic::Framework
