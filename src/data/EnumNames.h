/*
 * Ties each enumeration to a table of names, so that values can be turned into text and back. A
 * specialization of `EnumNames` gives the lowest number and the names in numeric order without
 * gaps, and a value's place in the table is its number minus `first`. `EnumName` goes from value
 * to text after asking `IsDeclared`, while `ParseEnum` walks the same table the other way. An
 * enumeration without a specialization fails the `NamedEnum` constraint, so these templates do not
 * accept it.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/Enums.h"

/// The names of an enumeration's values, which are numbered upward from `first`.
template <class E>
struct EnumNames;

template <>
struct EnumNames<ModeType> {
  static constexpr int first = 0;
  static constexpr std::array names{"Ragdoll", "Spider"};
};

template <>
struct EnumNames<TutState> {
  static constexpr int first = 0;
  static constexpr std::array names{"MergeItem", "SelectGame", "GameRagdoll",
                                    "MergeHero", "Done",       "MergeItemAndHero"};
};

template <>
struct EnumNames<FragmentType> {
  static constexpr int first = 0;
  static constexpr std::array names{"NONE", "HEAD", "ARM", "BODY", "LEG", "SKIN"};
};

template <>
struct EnumNames<ItemState> {
  static constexpr int first = 0;
  static constexpr std::array names{"LOCKED", "CAN_CLAIM", "CLAIMED"};
};

template <>
struct EnumNames<RarityType> {
  static constexpr int first = 0;
  static constexpr std::array names{"NORMAL", "RARE"};
};

template <>
struct EnumNames<SkinType> {
  // The numbers start at 1 here, so "blue_b" at index 5 stands for number 6.
  static constexpr int first = 1;
  static constexpr std::array names{"black",  "orange", "red",   "brown",   "blue",
                                    "blue_b", "yellow", "green", "red_blue"};
};

template <>
struct EnumNames<CurrencyType> {
  static constexpr int first = 1;
  static constexpr std::array names{"Item_1", "Item_2", "Item_3", "Item_4",  "Item_5", "Item_6",
                                    "Item_7", "Item_8", "Item_9", "Item_10", "Item_11"};
};

template <>
struct EnumNames<WeaponType> {
  static constexpr int first = 0;
  static constexpr std::array names{"weapon_1_gloves", "weapon_2_sword", "weapon_3_shield",
                                    "weapon_4_chicken"};
};

// Met as soon as a specialization with a `names` member exists; the primary template is only
// declared and has none.
template <class E>
concept NamedEnum = requires {
  EnumNames<E>::names;
};

/// Whether `value` is one of the declared values.
template <NamedEnum E>
constexpr bool IsDeclared(E value) {
  // For `SkinType`, 9 passes because 9 - 1 = 8 is below the 9 names, while 0 and 10 fail. Testing
  // the lower bound first keeps the difference from going negative.
  const int number = static_cast<int>(value);
  return number >= EnumNames<E>::first && number - EnumNames<E>::first < std::ssize(EnumNames<E>::names);
}

/// The value's name as declared, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const int number = static_cast<int>(value);
  // This check also guards the index below, since a cast or a stored number can hold a value
  // outside the table.
  if (!IsDeclared(value)) {
    return std::to_string(number);
  }
  return EnumNames<E>::names[static_cast<size_t>(number - EnumNames<E>::first)];
}

/// The value of exactly that name.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  // Counts along with the names: for `SkinType`, "red" is the third, so 1 grows to 3. Case
  // matters, and text that matches nothing, such as an empty one, gives nullopt.
  int number = EnumNames<E>::first;
  for (const char* candidate : EnumNames<E>::names) {
    if (name == candidate) {
      return static_cast<E>(number);
    }
    ++number;
  }
  return std::nullopt;
}
