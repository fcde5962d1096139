/*
 * Answers whether two things may meet, at three levels that rest on one another. The test for
 * colliders looks up layers and single pairs, the one for proxies first rules out a shared body or
 * group, and the one for solids asks about their parts. Two solids may meet as soon as one pair of
 * their parts may.
 */
#include "engine/physics/detail/ContactFilter.h"

#include <algorithm>

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/ColliderProxy.h"

namespace engine::detail {
namespace {

bool IsPairOf(const std::pair<Ref<Collider>, Ref<Collider>>& pair, const Collider& a, const Collider& b) {
  return (pair.first.Get() == &a && pair.second.Get() == &b) ||
         (pair.first.Get() == &b && pair.second.Get() == &a);
}

}  // namespace

void ContactFilter::IgnoreLayers(int a, int b, bool ignore) {
  // Written both ways round, so that `Allows` needs to look up only one of the two layers.
  for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
    LayerMask& mask = ignoredLayers.at(layer);
    mask = ignore ? mask | LayerBit(other) : mask & ~LayerBit(other);
  }
}

void ContactFilter::IgnorePair(Collider& a, Collider& b, bool ignore) {
  // Drops pairs with a destroyed collider, and this pair too, so that ignoring it twice leaves one
  // entry.
  std::erase_if(ignoredPairs,
                [&](const Pair& pair) { return !pair.first || !pair.second || IsPairOf(pair, a, b); });
  if (ignore) {
    ignoredPairs.emplace_back(a, b);
  }
}

bool ContactFilter::Allows(const Collider& a, const Collider& b) const {
  return !(ignoredLayers.at(a.object().Layer()) & LayerBit(b.object().Layer())) &&
         std::ranges::none_of(ignoredPairs, [&](const Pair& pair) { return IsPairOf(pair, a, b); });
}

bool ContactFilter::Allows(const ColliderProxy& a, const ColliderProxy& b) const {
  if (a.body && b.body &&
      (a.body == b.body || (a.body->body.group != 0 && a.body->body.group == b.body->body.group))) {
    return false;
  }
  return Allows(a.collider, b.collider);
}

bool ContactFilter::Allows(const Solid& a, const Solid& b) const {
  return std::ranges::any_of(a.Parts(), [&](const Solid::Part& ours) {
    return std::ranges::any_of(
        b.Parts(), [&](const Solid::Part& theirs) { return Allows(*ours.collider, *theirs.collider); });
  });
}

}  // namespace engine::detail
