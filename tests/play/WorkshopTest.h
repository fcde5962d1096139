#pragma once

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/records/ItemEntries.h"
#include "engine/ui/RectTransform.h"
#include "meta/inventory/ItemMaterial.h"
#include "support/PlayTest.h"

/// The main menu's board and inventory. It reads the game's state to aim and to check, and only ever touches.
class WorkshopTest : public PlayTest {
protected:
  // Hero rows. The first three start with 2, 1 and 1 units, and Tusk with none; the rest are locked.
  static constexpr int kBolt = 1, kRex = 2, kPip = 3, kTusk = 4;
  static constexpr int kPrickle = 5;  ///< Until level 3 is passed.
  static constexpr int kFin = 7;      ///< Until the second day.

  static GameMaterialsPrefs& Collection() { return Data().GameMaterials(); }
  static MaterialPrefs& Item(int heroID) {
    return *ItemEntries::OfHero(Collection().lstMaterialPrefs, heroID);
  }
  /// Of Bolt, Rex and Pip.
  static std::vector<int> Stock() { return {Item(kBolt).number, Item(kRex).number, Item(kPip).number}; }
  static MaterialList Heroes() {
    MaterialList heroes = Collection().lstMaterialPrefs;
    std::erase_if(heroes, [](const MaterialPtr& entry) { return !entry->heroPrefs.isHero; });
    return heroes;
  }

  /// Drags the list until the item's cell is well in view, and taps it.
  void TapItem(int heroID) {
    const auto cells = SceneObject::FindAll<ItemMaterial>();
    const auto cell =
        std::ranges::find(cells, heroID, [](Ref<ItemMaterial> each) { return each->materialPrefs->heroID; });
    ASSERT_NE(cell, cells.end());
    const RectTransform& rect = RectTransform::Of((*cell)->object());
    for (int drags = 0; rect.ScreenRect().width < 60 && drags < 3; ++drags) {
      Swipe(rect.transform().Position().x > 0 ? -200 : 200);
    }
    game->Tap(playtest::FlipY(rect.ScreenRect().Centre()));
  }

  void Swipe(float pixels) {
    const Vec2 start = Look().ButtonsOf("ItemMaterial.ButtonClick").at(4);
    game->Down(start);
    for (int i = 1; i <= 10; ++i) {
      game->Move(start + Vec2(pixels * static_cast<float>(i) / 10, 0));
    }
    game->Up();
    Step(1.5);
  }

  void TapItems(std::initializer_list<int> heroIDs) {
    for (const int heroID : heroIDs) {
      TapItem(heroID);
    }
    Step(0.4);
  }

  void TapSlot(size_t place) { Tap("ItemMerger.ButtonRemoveFragment", place); }

  void WatchAdvert() {
    Tap("Advert.Close");
    Step(1);
  }

  bool Offers(std::string_view handler) const { return !Look().ButtonsOf(handler).empty(); }
  ptrdiff_t Reports(std::string_view event) { return std::ranges::count(Calls("analytics"), event); }
};
