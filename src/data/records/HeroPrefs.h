#pragma once

#include "data/Enums.h"

/// One body part.
struct FragmentPrefs {
  FragmentType fragmentType = FragmentType::NONE;
  int heroID = 0;      ///< The hero whose part it is; 0 for none.
  int fragmentID = 0;  ///< The id among that hero's parts of this kind; for SKIN a `SkinType` number.

  bool operator==(const FragmentPrefs&) const = default;

  static void Members(auto& self, auto&& visit) {
    visit("fragmentType", self.fragmentType);
    visit("heroID", self.heroID);
    visit("fragmentID", self.fragmentID);
  }
};

/// The body of an inventory entry.
struct HeroPrefs {
  bool isHero = false;  ///< A finished hero, as opposed to an item.
  FragmentPrefs head;
  FragmentPrefs body;
  FragmentPrefs arm;
  FragmentPrefs leg;
  FragmentPrefs skin;
  int atk = 0;  ///< What merging added to the fighter's attack; 0 for items.
  int hp = 0;   ///< Likewise for health.

  /// Draws the hero of one of head, body, arm and leg; logs and answers 0 when none has one.
  int GetRandomMainMaterial() const;

  bool operator==(const HeroPrefs&) const = default;

  static void Members(auto& self, auto&& visit) {
    visit("isHero", self.isHero);
    visit("head", self.head);
    visit("body", self.body);
    visit("arm", self.arm);
    visit("leg", self.leg);
    visit("skin", self.skin);
    visit("atk", self.atk);
    visit("hp", self.hp);
  }
};
