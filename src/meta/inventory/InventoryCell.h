#pragma once

#include <functional>

#include "data/records/MaterialPrefs.h"
#include "framework/ui/BaseItem.h"
#include "meta/Controls.h"

/// What the inventory's item cells and hero cells share.
class InventoryCell : public BaseItem {
public:
  /// Takes the entry and the cell's index.
  using ClickCallback = std::function<void(const MaterialPtr&, int)>;

  Ref<ItemUILoader> itemUILoader;
  int id = 0;  ///< Its index in the list.
  MaterialPtr materialPrefs;

protected:
  void Bind(int index, MaterialPtr entry, ClickCallback callback);
  /// Moves one unit to the board's list and reports the click. False when there is none to move.
  bool MoveToBoard();
  static void OfferInterstitial();

private:
  ClickCallback onClick;
};
