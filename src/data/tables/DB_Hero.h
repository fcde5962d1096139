#pragma once

#include <glm/vec3.hpp>

#include "data/Enums.h"
#include "data/tables/DB_Table.h"

/// How one kind of part is placed when it is previewed alone.
struct DB_Hero_Fragment_Model {
  FragmentType fragmentType = FragmentType::NONE;
  glm::vec3 itemBaseRotation{0};  ///< Degrees.
  glm::vec3 itemOffset{0};
  glm::vec3 itemScale{0};

  /// The name of a part model of this kind, such as "head_2" or "arm_left_3".
  std::string GetFragmentTypeName(int id, bool isLeft) const;

  static void Members(auto& self, auto&& visit) {
    visit("fragmentType", self.fragmentType);
    visit("itemBaseRotation", self.itemBaseRotation);
    visit("itemOffset", self.itemOffset);
    visit("itemScale", self.itemScale);
  }
};

struct DB_Hero_Model {
  int id = 0;
  std::string name;
  ItemState itemState = ItemState::LOCKED;  ///< The state in which its item starts.
  RarityType rarityType = RarityType::NORMAL;
  int dayUnlock = 0;                    ///< The day from which its item can be claimed; 0 for never.
  int levelUnlock = 0;                  ///< The level sum above which it can; 0 for never.
  SkinType skinType = SkinType::black;  ///< The colour of its item.
  std::vector<int> head;                ///< The ids of its parts of each kind.
  std::vector<int> body;
  std::vector<int> arm;
  std::vector<int> leg;
  std::vector<int> skin;
  std::vector<FragmentType> lstFragmentTypes;  ///< The kinds that it can give in a merge.
  std::vector<DB_Hero_Fragment_Model> lstFragment;

  /// The record of that kind; otherwise logs and answers the first.
  const DB_Hero_Fragment_Model& GetHero_Fragment_Model(FragmentType fragmentType) const;

  // Each draws one id of its list; with an empty list, 0 and false.
  bool GetRandomID_Head(int& headID) const;
  bool GetRandomID_Body(int& bodyID) const;
  bool GetRandomID_Arm(int& armID) const;
  bool GetRandomID_Leg(int& legID) const;
  bool GetRandomID_Skin(int& skinID) const;
  /// Draws a part of that kind, or answers 0. `heroID` is only for the log.
  int GetRandomFragmentID(int heroID, FragmentType fragmentType) const;

  static DB_Hero_Model FromSheet(const SheetRow& row);
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("name", self.name);
    visit("itemState", self.itemState);
    visit("rarityType", self.rarityType);
    visit("dayUnlock", self.dayUnlock);
    visit("levelUnlock", self.levelUnlock);
    visit("skinType", self.skinType);
    visit("head", self.head);
    visit("body", self.body);
    visit("arm", self.arm);
    visit("leg", self.leg);
    visit("skin", self.skin);
    visit("lstFragmentTypes", self.lstFragmentTypes);
    visit("lstFragment", self.lstFragment);
  }
};

/// The heroes, by id. Row 0 is only a stand-in and is never made into an item.
class DB_Hero : public DB_Table<DB_Hero_Model> {
public:
  const DB_Hero_Model& GetModel(int heroID) const { return RowOrDefault(heroID, "Cant Find Item Player: "); }

  static constexpr int GetAtkBase() { return 30; }
  static constexpr int GetHPBase() { return 100; }
  /// Seconds.
  static constexpr int GetTimeBuffShield() { return 60; }
  static constexpr int GetPriceUpgrade_Atk() { return 50; }
  static constexpr int GetPriceUpgrade_HP() { return 50; }
  static constexpr int GetFragmentDefault() { return 1; }
};
