#pragma once

// The numbers of these enumerations are stored in saves and their names in the worksheets: change neither.

/// The fight mode. It keys the stats tables, the levels and the upgrade levels.
enum class ModeType { Ragdoll = 0, Spider = 1 };

/// The tutorial lesson.
enum class TutState {
  MergeItem = 0,
  SelectGame = 1,
  GameRagdoll = 2,
  MergeHero = 3,
  Done = 4,
  MergeItemAndHero = 5
};

/// A kind of body part.
enum class FragmentType { NONE = 0, HEAD = 1, ARM = 2, BODY = 3, LEG = 4, SKIN = 5 };

/// Only CLAIMED entries count as owned.
enum class ItemState { LOCKED = 0, CAN_CLAIM = 1, CLAIMED = 2 };

enum class RarityType { NORMAL = 0, RARE = 1 };

/// A skin colour. The `fragmentID` of a SKIN part is one of these numbers.
enum class SkinType { black = 1, orange, red, brown, blue, blue_b, yellow, green, red_blue };

/// A kind of item; the number is the id of its hero.
enum class CurrencyType {
  Item_1 = 1,
  Item_2,
  Item_3,
  Item_4,
  Item_5,
  Item_6,
  Item_7,
  Item_8,
  Item_9,
  Item_10,
  Item_11
};

/// A duel weapon; the number is its key in the weapon table.
enum class WeaponType { weapon_1_gloves = 0, weapon_2_sword = 1, weapon_3_shield = 2, weapon_4_chicken = 3 };
