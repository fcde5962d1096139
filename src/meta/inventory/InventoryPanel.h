#pragma once

#include "data/records/MaterialPrefs.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"
#include "meta/Controls.h"

class Inventory;

/// What the inventory's two tabs share: a scrolling list of pooled cells that slides in from its own side.
class InventoryPanel : public Behaviour {
public:
  void Init(Ref<Inventory> owner) { inventory = owner; }
  /// Lists the entries afresh.
  void Show(bool slideIn);
  virtual void Hide(bool force);
  virtual void CheckSpawnNewItem() = 0;
  void UpdateUI();

  Ref<Inventory> inventory;
  Ref<SceneObject> bg;
  Ref<RectTransform> rectBG;  ///< What slides.
  Template itemTemplate;
  Ref<ScrollView> scrollRect;
  Ref<Transform> content;

protected:
  /// `side` is -1 for a panel that waits on the left and 1 for one on the right.
  explicit InventoryPanel(float side) : side(side) {}

  virtual MaterialList ListEntries() const = 0;
  virtual void UpdateCells() = 0;
  /// Called as a slide in begins, and as it ends.
  virtual void OnSlide(bool /*isSliding*/) {}

  MaterialList lstMaterialData;  ///< In display order.

private:
  float OffScreenX() const;
  void SetX(float x);

  float side;
  bool isClickTab = false;  ///< The next refresh slides the panel in.
  Tween tween;              ///< The slide out.
};
