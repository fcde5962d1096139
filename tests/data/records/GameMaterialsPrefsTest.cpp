/*
 * Checks the rules of the collection: how units move between inventory and board, what a merge
 * uses up and makes, which rewards are chosen, and how ids stay unique. The tests act on the real
 * tables through the shared state, often with many random moves, and then compare counts that must
 * not change. Ids come from one counter: the eleven starting items take 0 to 10, so the first
 * merged hero is 11.
 */
#include <climits>
#include <set>

#include <nlohmann/json.hpp>

#include "data/DataTest.h"
#include "engine/core/Random.h"

namespace {

class CollectionTest : public DataTest {
protected:
  /// Units by id, over inventory and board.
  static std::map<std::string, int> Units() {
    std::map<std::string, int> units;
    // An item can have units in both lists under one id, so the sum per id stays the same when a
    // unit only changes sides.
    for (const MaterialList& list : {Materials().lstMaterialPrefs, Materials().lstMaterialPrefsMerged}) {
      for (const MaterialPtr& entry : list) {
        units[entry->id] += entry->number;
      }
    }
    return units;
  }

  static std::vector<int> Heroes(const std::vector<RewardInfo>& rewards) {
    std::vector<int> heroes;
    for (const RewardInfo& reward : rewards) {
      heroes.push_back(static_cast<int>(reward.rewardType));
    }
    return heroes;
  }
};

TEST_F(CollectionTest, EveryHeroRowGetsOneItemEvenWhenHeroesAreOwned) {
  ASSERT_EQ(Materials().lstMaterialPrefs.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(Entry(std::to_string(i))->heroID, i + 1);
    EXPECT_EQ(Entry(std::to_string(i))->number, i == 0 ? 2 : i <= 2 ? 1 : 0);
  }

  // As if row 11 were new to a player with two heroes.
  Materials().lstMaterialPrefs.pop_back();
  // The two heroes take ids 11 and 12, so the item added for hero 11 on the next start gets 13.
  // The second relaunch must add nothing: 10 items + 2 heroes + 1 new item = 13.
  MergeStarters();
  MergeStarters();
  Relaunch();
  Relaunch();
  EXPECT_EQ(Materials().lstMaterialPrefs.size(), 13u);
  EXPECT_EQ(Entry("13")->heroID, 11);
}

TEST_F(CollectionTest, NoSequenceOfMovesCreatesOrLosesAUnit) {
  const MaterialList entries{Entry("0"), Entry("1"), Entry("3"), MergeStarters(), MergeStarters()};
  Entry("0")->number = 5;
  const auto before = Units();
  for (int move = 0; move < 2000; ++move) {
    const MaterialPtr& entry = entries[Random::Range(0, 5)];
    const int choice = Random::Range(0, 20);
    // Adding is the likelier move, so the board is often full and the refused moves are tried as
    // well; those must not cost a unit either.
    if (choice < 11) {
      Materials().AddMaterialMerged(entry, Random::Range(1, 3));
    } else if (choice < 18) {
      Materials().SubMaterialMerged(entry);
    } else if (choice < 19) {
      Materials().UnEquipMaterialNotShown({entry});
    } else {
      Materials().UnEquipMaterialMerged();
    }
    ASSERT_EQ(Units(), before) << "move " << move;
  }

  Materials().UnEquipMaterialMerged();
  // The game is left with a hero on the board. The next start clears the board and puts the hero
  // at the end of the inventory.
  Materials().AddMaterialMerged(Entry("11"), 1);
  Relaunch();
  EXPECT_EQ(Units(), before);
  EXPECT_TRUE(Materials().lstMaterialPrefsMerged.empty());
  EXPECT_EQ(Materials().lstMaterialPrefs.back()->id, "11");
}

TEST_F(CollectionTest, AMergeUsesUpOnlyWhatTheSlotsShow) {
  const MaterialList shown{Entry("0"), Entry("1")};
  for (const char* id : {"0", "0", "1", "2"}) {
    ASSERT_TRUE(Materials().AddMaterialMerged(Entry(id), 1));
  }
  EXPECT_FALSE(Materials().AddMaterialMerged(Entry("0"), 1));
  EXPECT_EQ(Materials().CountNumberMaterial(), 3);

  // The board holds 0, 0, 1 and 2, but the slots show one 0 and one 1. The other 0 and the 2 go
  // back before the board is cleared, so 2, 1 and 1 units become 1, 0 and 1.
  Materials().UnEquipMaterialNotShown(shown);
  Materials().ClearListMaterialMerged();
  EXPECT_EQ((std::vector{Entry("0")->number, Entry("1")->number, Entry("2")->number}),
            (std::vector{1, 0, 1}));
}

TEST_F(CollectionTest, RewardsPreferWhatHasRunOut) {
  Entry("1")->number = 0;
  Entry("3")->number = 1;
  // Each unlocked item is topped up to two units: hero 2 has none and comes twice, heroes 3 and 4
  // have one and come once, and hero 1 has two and does not come. Asking for nine still gives
  // these four.
  EXPECT_EQ(Heroes(Materials().GetRandomItemMissing(3)), (std::vector{2, 2, 3}));
  EXPECT_EQ(Heroes(Materials().GetRandomItemMissing(9)), (std::vector{2, 2, 3, 4}));
  EXPECT_EQ(Heroes(Materials().GetRandomItemMissingLuckyGift(2)), (std::vector{1, 2}));
  Entry("7")->Unlock();
  Entry("8")->Unlock();
  EXPECT_EQ(Heroes(Materials().GetRandomItemMissingLuckyGift(2)), (std::vector{9, 2}));

  const int owned = Materials().CountNumberMaterial();
  Materials().AddMaterial(Materials().GetNewRandomMaterial(), 1);
  EXPECT_EQ(Materials().CountNumberMaterial(), owned + 1);

  // With every item locked there is nothing to choose from, and callers must be ready for a null
  // entry.
  for (const MaterialPtr& entry : Materials().lstMaterialPrefs) {
    entry->itemState = ItemState::LOCKED;
  }
  EXPECT_EQ(Materials().GetNewRandomMaterial(), nullptr);
  EXPECT_EQ(Materials().GetNewRandomMaterialByCurrencyType(CurrencyType::Item_2, 1), nullptr);
  EXPECT_EQ(Logged("Cant fint item:  HeroID: 2"), 1);
}

TEST_F(CollectionTest, HintsAskForAFourthUnitOnceTheSlotIsUnlocked) {
  // Items 0, 1 and 2 now have one unit each, three in all, which is just enough for three slots.
  Entry("0")->number = 1;
  EXPECT_TRUE(Materials().IsEnoughMaterialNotHero());
  EXPECT_TRUE(Materials().IsShowHandMaterialIsHero());
  for (int heroes = 1; heroes <= 3; ++heroes) {
    MergeStarters();
    EXPECT_EQ(Materials().IsEnoughMaterialHero(), heroes == 3);
  }
  // The hints ask for four units from here on, although Slot4Unlocked still answers no because of
  // the lesson.
  Materials().UnlockSlot4();
  EXPECT_FALSE(Materials().IsEnoughMaterialNotHero());
  EXPECT_FALSE(Materials().IsEnoughMaterialHero());
  EXPECT_FALSE(Materials().Slot4Unlocked()) << "not during the first lesson";
}

TEST_F(CollectionTest, MergedHeroesStayWithinTheRuleAndHaveFiveRealParts) {
  const DataConnector& tables = DataConnector::Instance();
  for (int round = 0; round < 1000; ++round) {
    MaterialList entries(Random::Range(3, 5));
    int heroes = 0;
    int atkHi = 0;
    int hpHi = 0;
    for (MaterialPtr& entry : entries) {
      // Each round adds a hero behind the eleven items, so the index stays within the list. The
      // limit of 25 keeps the choice among the items and the first fourteen heroes, so power does
      // not compound without end.
      entry = Materials().lstMaterialPrefs[Random::Range(0, std::min(11 + round, 25))];
      heroes += entry->heroPrefs.isHero;
      atkHi = std::max(atkHi, entry->heroPrefs.atk);
      hpHi = std::max(hpHi, entry->heroPrefs.hp);
    }
    const int star = Random::Range(1, 6);
    const MaterialPtr hero = Merge(entries, star);
    const HeroPrefs& body = hero->heroPrefs;

    // The row goes by the number of heroes among the entries; four heroes wrap round to row 0.
    const auto& power = tables.DB_PowerMerge->GetModel(heroes % 4);
    const int least = power.power_rate_min + (entries.size() == 4 ? power.slot_4_rate_min : 0);
    const int most = power.power_rate_max + (entries.size() == 4 ? power.slot_4_rate_max : 0);
    for (const auto& [stat, base, inherited] :
         {std::array{body.atk, 30, atkHi}, std::array{body.hp, 100, hpHi}}) {
      // Only the strongest entry's stat is inherited. With a bonus rate of 0.5 and 20 inherited,
      // attack gives 30 + 15 + 20 = 65, and the hero must gain between `least` and `most` percent
      // of that on top of the 20.
      const int sum = base + static_cast<int>(tables.DB_StarBonus->GetModel(star)->rate * base) + inherited;
      ASSERT_GE(stat - inherited, (least * sum - 1) / 100);  // Single precision may fall just short.
      ASSERT_LE(stat - inherited, most * sum / 100);
    }

    std::map<int, int> given;
    for (const FragmentPrefs& part : {body.head, body.body, body.arm, body.leg, body.skin}) {
      ASSERT_GT(part.fragmentID, 0);
      ASSERT_GT(std::ranges::count(entries, part.heroID, &MaterialPrefs::heroID), 0);
      // Five parts are shared among at most four entries, so there is enough for each entry to
      // give one.
      ++given[part.heroID];
    }
    for (const MaterialPtr& entry : entries) {
      ASSERT_GT(given[entry->heroID], 0) << "every entry gives a part";
    }
    ASSERT_GT(std::ranges::count(tables.DB_Hero_B->GetModel(body.arm.heroID).arm, body.arm.fragmentID), 0);
    ASSERT_GT(given[hero->heroID], 0);
    ASSERT_EQ(hero->id, std::to_string(11 + round));
  }
  EXPECT_EQ(Logged("Cant find"), 0);
}

TEST_F(CollectionTest, CompoundingStatsSaturate) {
  MaterialPtr hero = MergeStarters();
  for (int round = 0; round < 200; ++round) {
    const int before = hero->heroPrefs.atk;
    // Each hero is made from the last one, so its stats keep growing. An overflow would turn them
    // negative and fail the next check; they have to stop at INT_MAX instead.
    hero = Merge({hero, hero, hero}, 5);
    ASSERT_GE(hero->heroPrefs.atk, before);
  }
  EXPECT_EQ(hero->heroPrefs.hp, INT_MAX);
  EXPECT_EQ(Materials().Calculate_Atk(30, 6, hero->heroPrefs.atk), INT_MAX);
  EXPECT_EQ(Materials().GetHPBonus_Enemy(ModeType::Ragdoll, INT_MAX), INT_MAX);
}

TEST_F(CollectionTest, FightHeroesTakeAnIdButAreNotStored) {
  EXPECT_EQ(Materials().GetRandomHero_EnemySpider()->heroPrefs.skin.fragmentID, 1);
  // Id 0 belongs to an item, not a hero, so a substitute is made. The fight hero above took 11,
  // this one takes 12, and the hero merged below gets 13, while the inventory keeps its eleven
  // entries.
  EXPECT_EQ(Materials().GetHeroByID("0")->id, "12");
  EXPECT_EQ(Logged("Cant find hero: 0"), 1);
  EXPECT_EQ(Materials().lstMaterialPrefs.size(), 11u);
  const MaterialPtr own = MergeStarters();
  EXPECT_EQ(Materials().GetHeroByID("13"), own);
}

TEST_F(CollectionTest, RepeatedIdsGetFreshOnesAndTheCounterStaysAboveEveryId) {
  MergeStarters();
  MergeStarters();
  MergeStarters();
  nlohmann::json state = nlohmann::json::parse(Data().StoredText());
  nlohmann::json& collection = state["GameMaterials"];
  nlohmann::json& inventory = collection["lstMaterialPrefs"];
  inventory[11]["id"] = inventory[12]["id"] = "4";  // Each other's id, and an item's.
  inventory[13]["id"] = "40";
  // This is a copy, so the same hero stands in both lists; both must survive as separate heroes,
  // which makes four with the other two.
  collection["lstMaterialPrefsMerged"].push_back(inventory[13]);  // A hero on the board with the same id.
  collection["lstMaterialPrefsMerged"].push_back(inventory[3]);   // Items, which join their stack.
  collection["lstMaterialPrefsMerged"].back()["number"] = 2;
  // The counter is now below nearly every id in use and would hand out taken ones if it were
  // trusted.
  collection["materialID"] = 3;
  StartFrom(state.dump());

  const auto heroes = [] {
    return std::ranges::count_if(Materials().lstMaterialPrefs,
                                 [](const MaterialPtr& entry) { return entry->heroPrefs.isHero; });
  };
  const auto expectFreshIds = [] {
    std::set<std::string> ids;
    for (const MaterialPtr& entry : Materials().lstMaterialPrefs) {
      EXPECT_TRUE(ids.insert(entry->id).second) << entry->id;
      EXPECT_LT(std::stoi(entry->id), Materials().materialID);
    }
  };
  EXPECT_EQ(heroes(), 4);
  // Item 3 had no units in the inventory, so the 2 from the board are all it has.
  EXPECT_EQ(Entry("3")->number, 2);
  EXPECT_FALSE(Entry("4")->heroPrefs.isHero);
  expectFreshIds();

  // Each hero goes onto the board and back, and then the game starts again: none is lost.
  for (const MaterialPtr& hero : MaterialList(Materials().lstMaterialPrefs)) {
    if (hero->heroPrefs.isHero) {
      ASSERT_TRUE(Materials().AddMaterialMerged(hero, 1));
      Materials().SubMaterialMerged(hero);
    }
  }
  Relaunch();
  EXPECT_EQ(heroes(), 4);
  // A hero that still shared id 4 could have been returned as a unit of this item; its 0 shows
  // that none was.
  EXPECT_EQ(Entry("4")->number, 0);
  expectFreshIds();
}

}  // namespace
