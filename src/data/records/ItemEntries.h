#pragma once

#include <algorithm>
#include <iterator>

#include "data/records/MaterialPrefs.h"

/// What the collection's files share about item entries, the ones that are not finished heroes.
namespace ItemEntries {

/// An item's body has no parts, only a colour.
inline HeroPrefs Body(int skinID) {
  return {.head = {FragmentType::HEAD},
          .body = {FragmentType::BODY},
          .arm = {FragmentType::ARM},
          .leg = {FragmentType::LEG},
          .skin = {FragmentType::SKIN, 0, skinID}};
}

/// The entries that pass `test`, in order.
MaterialList Where(const MaterialList& list, auto test) {
  MaterialList items;
  std::ranges::copy_if(list, std::back_inserter(items),
                       [&](const MaterialPtr& entry) { return !entry->heroPrefs.isHero && test(*entry); });
  return items;
}

inline MaterialList All(const MaterialList& list) {
  return Where(list, [](const MaterialPrefs&) { return true; });
}

inline MaterialList Owned(const MaterialList& list) {
  return Where(list, [](const MaterialPrefs& item) { return item.Unlocked(); });
}

/// The first of that hero, or null.
inline MaterialPtr OfHero(const MaterialList& list, int heroID) {
  const MaterialList items = Where(list, [=](const MaterialPrefs& item) { return item.heroID == heroID; });
  return items.empty() ? nullptr : items.front();
}

}  // namespace ItemEntries
